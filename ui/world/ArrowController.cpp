/*
 * Turns the arrow about the vertical each frame while it has a target and an owner, and hides it
 * by zero scale near the target.
 */
#include "ui/world/ArrowController.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"

namespace game {

void ArrowController::OnCreate() {
    ToggleSelf(false);
}

void ArrowController::ToggleSelf(bool value) {
    Node().SetLocalScale(value ? engine::Vec3(1, 1, 1) : engine::Vec3(0, 0, 0));
}

void ArrowController::SetTarget(engine::SceneNode* target) {
    pointingTarget = target != nullptr ? &target->Object() : nullptr;
}

void ArrowController::OnFrame() {
    if (!pointingTarget) {
        return;
    }
    const engine::Vec3 targetPosition = pointingTarget->Node().Position();
    if (arrowOwner) {
        // The yaw is taken from the target towards the owner, so a rotationCorrection.y of 180
        // would reverse it.
        const float yaw = engine::rotation::Yaw(arrowOwner->Node().Position() - targetPosition);
        Node().SetLocalEuler({-rotationCorrection.x, yaw - rotationCorrection.y, -rotationCorrection.z});
    }
    // Tested each frame, so an arrow shown within the threshold is hidden again.
    if (engine::HorizontalDistance(Node().Position(), targetPosition) <= proximityDisableThreshold) {
        ToggleSelf(false);
    }
}

}  // namespace game
