#include "engine/physics/ShapeSeparation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/SegmentGeometry.h"

namespace engine {

namespace {

constexpr float TINY = 1e-6f;
// Golden-section steps for the nearest point of a segment to a box; shrinks the interval below 1e-6.
constexpr int SEARCH_STEPS = 30;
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

// Distance from a point in the box's frame to the box.
float BoxDistance(const Vec3& local, const Vec3& halfExtents) {
    return glm::length(local - glm::clamp(local, -halfExtents, halfExtents));
}

// A segment through the box: least overlap over the separating axes of a segment and a box
// (the box faces and the segment crossed with each box edge), widened by the radius.
ShapeSeparation RoundedThroughBox(const Vec3& start, const Vec3& end, float radius, const CollisionShape& box) {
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
    // The distance from a point of the segment to the box is convex along the segment, so a
    // golden-section search finds the nearest point.
    float low = 0;
    float high = 1;
    if (glm::dot(end - start, end - start) > TINY * TINY) {
        constexpr float RATIO = 0.618034f;
        for (int step = 0; step < SEARCH_STEPS; ++step) {
            const float a = high - (high - low) * RATIO;
            const float b = low + (high - low) * RATIO;
            if (BoxDistance(start + (end - start) * a, half) <= BoxDistance(start + (end - start) * b, half)) {
                high = b;
            } else {
                low = a;
            }
        }
    }
    const Vec3 nearest = start + (end - start) * ((low + high) * 0.5f);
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
    if (first.GetKind() == Kind::Rounded && second.GetKind() == Kind::Rounded) {
        return BetweenRounded(first, second);
    }
    if (first.GetKind() == Kind::Rounded) {
        return RoundedAndBox(first, second);
    }
    if (second.GetKind() == Kind::Rounded) {
        ShapeSeparation flipped = RoundedAndBox(second, first);
        flipped.normal = -flipped.normal;
        return flipped;
    }
    return BetweenBoxes(first, second);
}

}  // namespace engine
