/*
 * Derives the player's state from the events of the hose controller and the stack on the same
 * object. Both read it back: a hose grab needs Idle, and PlayerStackController refuses items in
 * HoldsHose. If either component is absent, its events are simply not followed.
 */
#include "game/player/PlayerStateController.h"

#include "engine/scene/SceneObject.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/StackControllerBase.h"

namespace game {

void PlayerStateController::OnCreate() {
    currentState_ = PlayerState::Idle;
    hoseController = Object().Get<PlayerHoseController>();
    if (hoseController != nullptr) {
        hoseController->OnHoseGrabbed.Subscribe(
            engine::Callback<>::Of<&PlayerStateController::OnHoseGrabbed>(this));
        hoseController->OnHoseReleased.Subscribe(
            engine::Callback<>::Of<&PlayerStateController::OnHoseReleased>(this));
    }
    // Looked up by its base class, so this code does not depend on the concrete stack type.
    if (auto* stack = Object().Get<StackControllerBase>()) {
        stack->OnStackItemCountChanged.Subscribe(
            engine::Callback<int, int>::Of<&PlayerStateController::UpdateStackState>(this));
    }
}

void PlayerStateController::UpdateStackState(int currentStackItemCount, int /*maxStackItemCount*/) {
    currentState_ = currentStackItemCount == 0 ? PlayerState::Idle : PlayerState::HoldsItems;
}

}  // namespace game
