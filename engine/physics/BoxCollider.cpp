/*
 * Builds the box's world shape from its node; taking the absolute scaled size keeps half extents
 * non-negative under mirroring.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/SceneNode.h"

namespace engine {

CollisionShape BoxCollider::WorldShape() const {
    const SceneNode& node = Node();
    return CollisionShape::Box(node.TransformPoint(center), node.Rotation(),
                               glm::abs(size * node.LossyScale()) * 0.5f);
}

}  // namespace engine
