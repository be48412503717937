#pragma once

#include <algorithm>
#include <cmath>

#include "engine/ui/Rect.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

namespace app {

class TextCache;

// Where the window draws a text: its letters' pixel size follows the element's drawn height, and the
// line is centred in the element's rectangle.
int TextPixelSize(const engine::Text& text, const engine::UiRect& rect);

// The pixel size at which a line fits `room` pixels: `pixelSize` when it does already, else the
// largest smaller size whose width `widthAt(size)` fits, so that a long number stays inside its box
// instead of running into its neighbour's.
template <class WidthAt>
int FittedPixelSize(int pixelSize, float room, WidthAt widthAt) {
    int size = pixelSize;
    float width = widthAt(size);
    while (size > 1 && width > room) {
        // Letters widen almost in proportion to their size: the estimate is right or one too big.
        const int estimate = static_cast<int>(std::floor(static_cast<float>(size) * room / width));
        size = std::clamp(estimate, 1, size - 1);
        width = widthAt(size);
    }
    return size;
}

// The screen rectangle that the line's letters take, in pixels from the bottom left.
engine::Rect TextScreenBounds(TextCache& fonts, const engine::Text& text, const engine::UiRect& rect);

}  // namespace app
