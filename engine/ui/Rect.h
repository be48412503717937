#pragma once

#include "engine/math/Vec.h"

namespace engine {

// An axis-aligned rectangle: its minimum corner and its size.
struct Rect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    float Width() const { return size.x; }
    float Height() const { return size.y; }
    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    // Edges count as inside; a rectangle without area contains nothing.
    bool Contains(const Vec2& point) const {
        return size.x > 0 && size.y > 0 && point.x >= min.x && point.y >= min.y &&
               point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
