#include "engine/physics/ShapeSeparation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/SegmentGeometry.h"

namespace engine {

namespace {

constexpr float TINY = 1e-6f;
// Edge-edge axes of two boxes must beat the best face axis by this much to be chosen, so that
// resting boxes are pushed along a face normal rather than a nearly equal edge direction.
constexpr float EDGE_AXIS_BIAS = 1e-3f;
const Vec3 FALLBACK_NORMAL(0, 1, 0);

ShapeSeparation BetweenRounded(const CollisionShape& first, const CollisionShape& second) {
    const auto [onFirst, onSecond] =
        segment_geometry::ClosestPoints(first.Start(), first.End(), second.Start(), second.End());
    const Vec3 offset = onFirst - onSecond;
    const float length = glm::length(offset);
    const Vec3 normal = length > TINY ? offset / length : FALLBACK_NORMAL;
    return {length - first.Radius() - second.Radius(), normal};
}

// Parameter in [0, 1] of the point of segment start + t * along (box frame) nearest to the box.
// The squared distance is a sum of per-axis terms that are each zero inside the slab and quadratic
// outside it, so between the parameters where the segment crosses a slab face it is one quadratic;
// the least of the pieces' minima is the answer.
float NearestParameterToBox(const Vec3& start, const Vec3& along, const Vec3& half) {
    std::array<float, 8> cuts{};
    std::size_t cutCount = 0;
    cuts[cutCount++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(along[i]) > TINY) {
            for (const float face : {-half[i], half[i]}) {
                const float t = (face - start[i]) / along[i];
                if (t > 0 && t < 1) {
                    cuts[cutCount++] = t;
                }
            }
        }
    }
    cuts[cutCount++] = 1;
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(cutCount));
    float bestT = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t piece = 0; piece + 1 < cutCount; ++piece) {
        const float low = cuts[piece];
        const float high = cuts[piece + 1];
        const Vec3 middle = start + along * ((low + high) * 0.5f);
        // Per axis, the offset from the face the piece lies beyond (zero inside the slab).
        Vec3 face(0);
        Vec3 active(0);
        for (int i = 0; i < 3; ++i) {
            if (middle[i] > half[i]) {
                face[i] = half[i];
                active[i] = 1;
            } else if (middle[i] < -half[i]) {
                face[i] = -half[i];
                active[i] = 1;
            }
        }
        const Vec3 offset = (start - face) * active;
        const Vec3 slope = along * active;
        const float curvature = glm::dot(slope, slope);
        const float t =
            curvature > TINY * TINY ? std::clamp(-glm::dot(offset, slope) / curvature, low, high) : low;
        const Vec3 gap = offset + slope * t;
        const float distance = glm::dot(gap, gap);
        if (distance < bestDistance) {
            bestDistance = distance;
            bestT = t;
        }
    }
    return bestT;
}

// A segment through the box: least overlap over the separating axes of a segment and a box
// (the box faces and the segment crossed with each box edge), widened by the radius.
ShapeSeparation RoundedThroughBox(const Vec3& start, const Vec3& end, float radius,
                                  const CollisionShape& box) {
    const Vec3& half = box.HalfExtents();
    const Vec3 along = end - start;
    float bestDepth = std::numeric_limits<float>::infinity();
    Vec3 bestAxis = FALLBACK_NORMAL;
    auto tryAxis = [&](Vec3 axis) {
        const float length = glm::length(axis);
        if (length < TINY) {
            return;
        }
        axis /= length;
        const float boxReach = glm::dot(glm::abs(axis), half);
        const float a = glm::dot(start, axis);
        const float b = glm::dot(end, axis);
        const float low = std::min(a, b) - radius;
        const float high = std::max(a, b) + radius;
        const float pushPositive = boxReach - low;
        const float pushNegative = high + boxReach;
        if (pushPositive < bestDepth) {
            bestDepth = pushPositive;
            bestAxis = axis;
        }
        if (pushNegative < bestDepth) {
            bestDepth = pushNegative;
            bestAxis = -axis;
        }
    };
    for (int i = 0; i < 3; ++i) {
        Vec3 face(0);
        face[i] = 1;
        tryAxis(face);
    }
    for (int i = 0; i < 3; ++i) {
        Vec3 edge(0);
        edge[i] = 1;
        tryAxis(glm::cross(along, edge));
    }
    return {-bestDepth, glm::normalize(box.FromBoxFrame(bestAxis))};
}

ShapeSeparation RoundedAndBox(const CollisionShape& rounded, const CollisionShape& box) {
    const Vec3 start = box.ToBoxFrame(rounded.Start());
    const Vec3 end = box.ToBoxFrame(rounded.End());
    const Vec3& half = box.HalfExtents();
    const Vec3 nearest = start + (end - start) * NearestParameterToBox(start, end - start, half);
    const Vec3 offset = nearest - glm::clamp(nearest, -half, half);
    const float length = glm::length(offset);
    if (length <= TINY) {
        return RoundedThroughBox(start, end, rounded.Radius(), box);
    }
    return {length - rounded.Radius(), box.FromBoxFrame(offset / length)};
}

ShapeSeparation BetweenBoxes(const CollisionShape& first, const CollisionShape& second) {
    // Separating axes: the face normals of both boxes and the cross products of their edges.
    const Vec3 between = second.Center() - first.Center();
    float bestOverlap = std::numeric_limits<float>::infinity();
    float largestGap = -std::numeric_limits<float>::infinity();
    Vec3 bestNormal = FALLBACK_NORMAL;
    Vec3 gapNormal = FALLBACK_NORMAL;
    auto tryAxis = [&](Vec3 axis, float bias) {
        const float length = glm::length(axis);
        if (length < TINY) {
            return;
        }
        axis /= length;
        float reach = 0;
        for (int i = 0; i < 3; ++i) {
            reach += first.HalfExtents()[i] * std::abs(glm::dot(first.Axes()[i], axis));
            reach += second.HalfExtents()[i] * std::abs(glm::dot(second.Axes()[i], axis));
        }
        const float centerDistance = glm::dot(between, axis);
        const float overlap = reach - std::abs(centerDistance);
        const Vec3 outward = centerDistance > 0 ? -axis : axis;
        if (-overlap > largestGap) {
            largestGap = -overlap;
            gapNormal = outward;
        }
        if (overlap + bias < bestOverlap) {
            bestOverlap = overlap;
            bestNormal = outward;
        }
    };
    for (int i = 0; i < 3; ++i) {
        tryAxis(first.Axes()[i], 0);
        tryAxis(second.Axes()[i], 0);
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            tryAxis(glm::cross(first.Axes()[i], second.Axes()[j]), EDGE_AXIS_BIAS);
        }
    }
    if (largestGap >= 0) {
        return {largestGap, gapNormal};
    }
    return {-bestOverlap, bestNormal};
}

}  // namespace

ShapeSeparation ShapeSeparation::Between(const CollisionShape& first, const CollisionShape& second) {
    using Kind = CollisionShape::Kind;
    if (first.ShapeKind() == Kind::Rounded && second.ShapeKind() == Kind::Rounded) {
        return BetweenRounded(first, second);
    }
    if (first.ShapeKind() == Kind::Rounded) {
        return RoundedAndBox(first, second);
    }
    if (second.ShapeKind() == Kind::Rounded) {
        ShapeSeparation flipped = RoundedAndBox(second, first);
        flipped.normal = -flipped.normal;
        return flipped;
    }
    return BetweenBoxes(first, second);
}

}  // namespace engine
