#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vec.h"

namespace engine {

using Quat = glm::quat;

// Rotation helpers in degrees. Euler (x, y, z): roll z about Z first, then pitch x about X,
// then yaw y about Y, i.e. q = qY * qX * qZ.
namespace rotation {

Quat FromEuler(const Vec3& eulerDegrees);
Quat FromEuler(float x, float y, float z);
// Each angle of the result lies in [0, 360).
Vec3 ToEuler(const Quat& q);
// Maps +Z to forward and keeps +Y as close to up as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat AngleAxis(float degrees, const Vec3& axis);
// Angle in degrees between two rotations, in [0, 180].
float Angle(const Quat& a, const Quat& b);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
inline Quat Identity() {
    return Quat(1, 0, 0, 0);
}

// Wraps an angle into [0, 360).
float NormalizeAngle(float degrees);
// Signed shortest way from `current` to `target`, in (-180, 180].
float DeltaAngle(float current, float target);
// Yaw of a direction on the ground plane, atan2(d.x, d.z) in [0, 360).
float Yaw(const Vec3& direction);

}  // namespace rotation
}  // namespace engine
