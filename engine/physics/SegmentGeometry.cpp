/*
 * Finds nearest points on segments by solving for parameters along them and clamping those to [0,
 * 1]. Segments of almost no length are handled apart, since the solutions divide by squared
 * length.
 */
#include "engine/physics/SegmentGeometry.h"

#include <algorithm>

namespace engine::segment_geometry {

namespace {

// Compared with squared lengths, so a segment shorter than about 1e-6 counts as a point.
constexpr float DEGENERATE = 1e-12f;

}  // namespace

Vec3 ClosestPoint(const Vec3& start, const Vec3& end, const Vec3& point) {
    const Vec3 along = end - start;
    const float lengthSquared = glm::dot(along, along);
    if (lengthSquared <= DEGENERATE) {
        return start;
    }
    const float t = std::clamp(glm::dot(point - start, along) / lengthSquared, 0.0f, 1.0f);
    return start + along * t;
}

std::pair<Vec3, Vec3> ClosestPoints(const Vec3& startA, const Vec3& endA, const Vec3& startB,
                                    const Vec3& endB) {
    // Minimises |A(s) - B(t)| over s, t in [0, 1], clamping one parameter and re-solving the other.
    const Vec3 alongA = endA - startA;
    const Vec3 alongB = endB - startB;
    const Vec3 between = startA - startB;
    const float a = glm::dot(alongA, alongA);
    const float e = glm::dot(alongB, alongB);
    const float f = glm::dot(alongB, between);
    float s = 0;
    float t = 0;
    if (a <= DEGENERATE && e <= DEGENERATE) {
        return {startA, startB};
    }
    if (a <= DEGENERATE) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(alongA, between);
        if (e <= DEGENERATE) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(alongA, alongB);
            const float denominator = a * e - b * b;
            // For parallel segments the denominator vanishes; s starts at 0 and t is solved from
            // it.
            s = denominator > DEGENERATE ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Once t is clamped, s no longer fits it and is solved again. With A from (0,0,0) to
            // (2,0,0) and B from (3,1,0) to (3,5,0), s clamps from 1.5 to 1 and t is -0.25; t
            // becomes 0, s stays 1, giving (2,0,0) and (3,1,0).
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return {startA + alongA * s, startB + alongB * t};
}

}  // namespace engine::segment_geometry
