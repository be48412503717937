#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Single-precision vectors. Y is up, Z forward, X right.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline float Distance(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

// Distance on the ground plane, ignoring height.
inline float HorizontalDistance(const Vec3& a, const Vec3& b) {
    return glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z));
}

inline float SquaredLength(const Vec2& v) {
    return glm::dot(v, v);
}
inline float SquaredLength(const Vec3& v) {
    return glm::dot(v, v);
}

}  // namespace engine
