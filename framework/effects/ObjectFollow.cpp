/*
 * Supplies the followed node from a reference to its object, resolved again at each call.
 */
#include "framework/effects/ObjectFollow.h"

#include "engine/scene/SceneNode.h"

namespace framework {

engine::SceneNode* ObjectFollow::Target() const {
    return target ? &target->Node() : nullptr;
}

void ObjectFollow::SetTarget(engine::SceneNode* _target) {
    // Passing null clears the target, and following pauses until another is set.
    target = _target != nullptr ? &_target->Object() : nullptr;
}

engine::Vec3 ObjectFollow::CalculateTargetCameraPosition(const engine::SceneNode& node) const {
    return node.Position() + offset;
}

}  // namespace framework
