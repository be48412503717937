/*
 * Measures a path of straight segments and turns a distance along it into a point; SetPoints comes
 * first, then Begin with the start, then PositionAt.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

void TweenPath::SetPoints(std::span<const Vec3> points) {
    // Slot 0 stays reserved for the start, which Begin fills in.
    points_.resize(points.size() + 1);
    std::copy(points.begin(), points.end(), points_.begin() + 1);
    lengths_.clear();
}

void TweenPath::Begin(const Vec3& start) {
    points_[0] = start;
    lengths_.resize(points_.size());
    lengths_[0] = 0;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        lengths_[i] = lengths_[i - 1] + Distance(points_[i - 1], points_[i]);
    }
}

Vec3 TweenPath::PositionAt(float distance) const {
    if (distance <= 0) {
        return points_.front();
    }
    // The first point whose length from the start lies beyond the distance ends the segment.
    const auto end = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    if (end == lengths_.end()) {
        return points_.back();
    }
    const auto index = static_cast<std::size_t>(end - lengths_.begin());
    // The segment is longer than zero even where points coincide: with lengths 0, 3, 3, 7 and
    // distance 3, the search skips both 3s and picks index 3, so `along` is 0 of a segment of 4.
    const float segment = lengths_[index] - lengths_[index - 1];
    const float along = (distance - lengths_[index - 1]) / segment;
    return points_[index - 1] + (points_[index] - points_[index - 1]) * along;
}

}  // namespace engine
