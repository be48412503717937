/*
 * Works out where a line of text lands on the screen from its element's drawn corners: the height
 * gives the pixel size, the bottom edge limits the width, and the middle of the diagonal is the
 * centre.
 */
#include "app/play/TextPlacement.h"

#include <cmath>

#include "app/play/TextCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace app {

int TextPixelSize(const engine::Text& text, const engine::UiRect& rect) {
    const auto corners = rect.ScreenCorners();
    const float unitHeight = rect.Size().y;
    // A rectangle 50 units high drawn 100 pixels high gives 2 pixels per unit, so font size 20
    // becomes 40. Without height the size is 0, which measures as an empty line.
    const float pixelsPerUnit =
        unitHeight > 0 ? std::sqrt(engine::SquaredLength(corners[3] - corners[0])) / unitHeight : 0;
    return static_cast<int>(std::lround(text.FontSize() * pixelsPerUnit));
}

engine::Rect TextScreenBounds(TextCache& fonts, const engine::Text& text, const engine::UiRect& rect) {
    const auto corners = rect.ScreenCorners();
    // The drawn width, from the bottom corners.
    const float room = std::sqrt(engine::SquaredLength(corners[1] - corners[0]));
    const int pixelSize = FittedPixelSize(TextPixelSize(text, rect), room,
                                          [&](int size) { return fonts.Measure(text.Content(), size).x; });
    const engine::Vec2 size = fonts.Measure(text.Content(), pixelSize);
    const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
    return {centre - size * 0.5f, size};
}

}  // namespace app
