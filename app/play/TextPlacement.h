#pragma once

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
// The screen rectangle that the line's letters take, in pixels from the bottom left.
engine::Rect TextScreenBounds(TextCache& fonts, const engine::Text& text, const engine::UiRect& rect);

}  // namespace app
