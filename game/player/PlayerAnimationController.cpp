/*
 * Turns input and hose events into animation state. Movement input raises the running flag and the
 * stop event lowers it, while taking or releasing the hose switches the hand pose. An object
 * without a hose controller still gets the input and stack parts.
 */
#include "game/player/PlayerAnimationController.h"

#include "engine/animation/Animator.h"
#include "framework/events/EventController.h"
#include "game/player/PlayerHoseController.h"

namespace game {

void PlayerAnimationController::OnCreate() {
    AnimationControllerBase::OnCreate();
    hoseController = Object().Get<PlayerHoseController>();
    framework::EventController::AddListener(
        framework::ObservedEventType::InputCommencing,
        framework::GameEventHandler::Of<&PlayerAnimationController::OnInputCommencing>(this));
    framework::EventController::AddListener(
        framework::ObservedEventType::InputStopped,
        framework::GameEventHandler::Of<&PlayerAnimationController::OnInputStopped>(this));
    FollowStack();
    if (hoseController != nullptr) {
        hoseController->OnHoseGrabbed.Subscribe(
            engine::Callback<>::Of<&PlayerAnimationController::OnHoseGrabbed>(this));
        hoseController->OnHoseReleased.Subscribe(
            engine::Callback<>::Of<&PlayerAnimationController::OnHoseReleased>(this));
    }
}

void PlayerAnimationController::OnInputCommencing(const std::any& input) {
    // The pointer form of any_cast gives null for another payload type, so such an event is
    // ignored instead of throwing.
    if (const auto* delta = std::any_cast<engine::Vec2>(&input)) {
        HandleMovementAnimation(*delta);
    }
}

void PlayerAnimationController::HandleMovementAnimation(engine::Vec2 inputDelta) {
    // With the default 0.05, input (0.03, 0.03) has length 0.042 and starts nothing; (0.04, 0.04)
    // has 0.057 and does.
    if (animator != nullptr && glm::length(inputDelta) > moveAnimationInputThreshold) {
        animator->SetBool(IS_RUNNING_BOOL_NAME, true);
    }
}

void PlayerAnimationController::OnInputStopped(const std::any& /*input*/) {
    if (animator != nullptr) {
        animator->SetBool(IS_RUNNING_BOOL_NAME, false);
    }
}

}  // namespace game
