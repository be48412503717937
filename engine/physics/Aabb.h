#pragma once

#include "engine/math/Vec.h"

namespace engine {

// An axis-aligned box in world space; the broad phase compares these before any exact test.
struct Aabb {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    bool Overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    Aabb Expanded(float margin) const { return {min - Vec3(margin), max + Vec3(margin)}; }
};

}  // namespace engine
