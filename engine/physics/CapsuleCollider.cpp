/*
 * Turns the capsule into a world-space core segment and radius, using the absolute node scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include "engine/scene/SceneNode.h"

namespace engine {

CollisionShape CapsuleCollider::WorldShape() const {
    const SceneNode& node = Node();
    const Vec3 scale = glm::abs(node.LossyScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave a half core of 0.5; a height below the diameter gives 0, a
    // sphere.
    const float halfCore = std::max(0.0f, height * scale.y * 0.5f - worldRadius);
    const Vec3 world = node.TransformPoint(center);
    const Vec3 up = node.Rotation() * Vec3(0, 1, 0);
    return CollisionShape::Rounded(world - up * halfCore, world + up * halfCore, worldRadius);
}

}  // namespace engine
