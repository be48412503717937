#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/math/Vec.h"

namespace engine {

// Straight segments through world points, measured by length. Point 0 is where the tween starts
// (set when it starts); the given points follow as 1 to n. Straight segments are measured exactly,
// so no sampling resolution is involved.
class TweenPath {
public:
    // Keeps the points, reusing the storage of an earlier path.
    void SetPoints(std::span<const Vec3> points);
    // Sets point 0 and measures the segments.
    void Begin(const Vec3& start);

    std::size_t PointCount() const { return points_.size(); }
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    // Length along the path from point 0 to point `index`.
    float LengthTo(std::size_t index) const { return lengths_[index]; }
    Vec3 PositionAt(float distance) const;

private:
    std::vector<Vec3> points_;
    std::vector<float> lengths_;
};

}  // namespace engine
