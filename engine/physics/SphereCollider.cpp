/*
 * Turns the sphere's node-local settings into a world-space shape.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include "engine/scene/SceneNode.h"

namespace engine {

CollisionShape SphereCollider::WorldShape() const {
    const SceneNode& node = Node();
    const Vec3 scale = glm::abs(node.LossyScale());
    const Vec3 world = node.TransformPoint(center);
    // Equal end points make the rounded shape a sphere. Radius 0.5 under scale (1, -3, 2) becomes
    // 1.5.
    return CollisionShape::Rounded(world, world, radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
