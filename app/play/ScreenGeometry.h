#pragma once

#include "engine/math/Vec.h"

namespace app {

// The window's size in its own units and the size in pixels that GL draws (larger on HiDPI
// screens), to turn the window's event positions into the engine's screen pixels.
struct ScreenGeometry {
    int windowWidth = 1;
    int windowHeight = 1;
    int drawableWidth = 1;
    int drawableHeight = 1;

    // A point in window units from the top left as a drawable pixel from the bottom left, as the
    // engine counts screen points.
    engine::Vec2 FromWindow(float x, float y) const {
        return FromFraction(x / static_cast<float>(windowWidth), y / static_cast<float>(windowHeight));
    }
    // A point given as fractions of the window from the top left (touches) as a drawable pixel.
    engine::Vec2 FromFraction(float x, float y) const {
        return {x * static_cast<float>(drawableWidth), (1 - y) * static_cast<float>(drawableHeight)};
    }
};

}  // namespace app
