#pragma once

#include <utility>

#include "engine/math/Vec.h"

namespace engine::segment_geometry {

// The point of segment [start, end] nearest to `point`.
Vec3 ClosestPoint(const Vec3& start, const Vec3& end, const Vec3& point);

// The nearest pair of points of two segments, first on [startA, endA], second on [startB, endB].
std::pair<Vec3, Vec3> ClosestPoints(const Vec3& startA, const Vec3& endA, const Vec3& startB,
                                    const Vec3& endB);

}  // namespace engine::segment_geometry
