#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>

namespace engine::rotation {

namespace {

constexpr float GIMBAL_LIMIT = 0.9999995f;

}  // namespace

Quat FromEuler(float x, float y, float z) {
    const Quat qx = glm::angleAxis(glm::radians(x), Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(glm::radians(y), Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(glm::radians(z), Vec3(0, 0, 1));
    return qy * qx * qz;
}

Quat FromEuler(const Vec3& eulerDegrees) {
    return FromEuler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
}

Vec3 ToEuler(const Quat& rotation) {
    // Read the angles off M = Ry * Rx * Rz: m12 = -sin x, m02 / m22 give y, m10 / m11 give z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int row, int col) { return m[col][row]; };
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x, y, z;
    if (std::abs(sinX) < GIMBAL_LIMIT) {
        x = std::asin(sinX);
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: yaw and roll share one axis, put it all in yaw.
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0;
    }
    return Vec3(NormalizeAngle(glm::degrees(x)), NormalizeAngle(glm::degrees(y)),
                NormalizeAngle(glm::degrees(z)));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (SquaredLength(forward) < 1e-12f) {
        return Identity();
    }
    const Vec3 f = glm::normalize(forward);
    Vec3 right = glm::cross(up, f);
    if (SquaredLength(right) < 1e-12f) {
        // Forward is parallel to up: any right-hand side perpendicular to it will do.
        right = glm::cross(std::abs(f.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0), f);
    }
    right = glm::normalize(right);
    const Vec3 realUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, realUp, f)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float Angle(const Quat& a, const Quat& b) {
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) {
        return to;
    }
    return Slerp(from, to, maxDegrees / angle);
}

float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) {
        a += 360.0f;
    }
    // fmod of a tiny negative number plus 360 rounds to 360 itself.
    return a >= 360.0f ? 0.0f : a;
}

float DeltaAngle(float current, float target) {
    float delta = NormalizeAngle(target - current);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Yaw(const Vec3& direction) {
    return NormalizeAngle(glm::degrees(std::atan2(direction.x, direction.z)));
}

}  // namespace engine::rotation
