/*
 * Moves the node to its target's position plus the offset, then copies the rotation if asked to.
 * The target is requested anew each frame, and without one the node stays as it is.
 */
#include "framework/effects/AbstractObjectFollow.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"

namespace framework {

void AbstractObjectFollow::OnAfterFrame() {
    if (engine::SceneNode* target = Target()) {
        Follow(*target);
    }
}

void AbstractObjectFollow::Follow(engine::SceneNode& target) {
    Node().SetPosition(target.Position() + offset);
    if (!followRotation) {
        return;
    }
    // Both are read before the node turns, since `UpdateRotation` builds on these values.
    transformRotationEuler = Node().Euler();
    targetRotationEuler = target.Euler();
    UpdateRotation(target);
}

void AbstractObjectFollow::UpdateRotation(engine::SceneNode& target) {
    switch (followRotationMode) {
        // Own angles (10, 20, 30) and target angles (40, 50, 60) give (10, 50, 30).
        case FollowRotationMode::Y:
            Node().SetRotation(engine::rotation::FromEuler(transformRotationEuler.x, targetRotationEuler.y,
                                                           transformRotationEuler.z));
            break;
        case FollowRotationMode::XYZ:
            Node().SetRotation(target.Rotation());
            break;
    }
}

}  // namespace framework
