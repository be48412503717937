/*
 * Lets the capacity stat drive the player's stack: the first frame subscribes to the stat and asks
 * for a resend, the resend sets the capacity and raises the count event, and that event switches
 * the full marker.
 */
#include "game/player/PlayerStackController.h"

#include "game/player/PlayerStateController.h"
#include "game/services/GameStatsController.h"
#include "game/services/VibrationController.h"

namespace game {

void PlayerStackController::OnCreate() {
    playerStateController = Object().Get<PlayerStateController>();
    if (maxCapacityPopup != nullptr) {
        maxCapacityPopup->SetActive(false);
    }
    OnStackItemCountChanged.Subscribe(
        engine::Callback<int, int>::Of<&PlayerStackController::ManageCapacityPopup>(this));
}

void PlayerStackController::OnFirstFrame() {
    if (GameStatsController* stats = GameStatsController::Instance()) {
        stats->OnStackCapacityValueChanged.Subscribe(
            GameStatsController::OnStatChangedEventHandler::CallbackType::Of<
                &StackControllerBase::UpdateStackCapacity>(this));
        // Must follow the subscription: this resend delivers the current capacity. Until it
        // arrives stackCapacity keeps its starting 0, and the base class refuses each item.
        stats->ForceReloadStatState();
    }
}

engine::Vec3 PlayerStackController::CashBlockOriginPosition() const {
    return cashBlockOrigin != nullptr ? cashBlockOrigin->Node().Position() : Node().Position();
}

bool PlayerStackController::TryRegisterStackedItem(StackItem& stackItem) {
    // Refusing before the base call leaves the item's parent, scale and flight untouched.
    if (playerStateController != nullptr && playerStateController->CurrentState() == PlayerState::HoldsHose) {
        return false;
    }
    return StackControllerBase::TryRegisterStackedItem(stackItem);
}

bool PlayerStackController::TryVibrate() {
    if (VibrationController* vibration = VibrationController::Instance()) {
        vibration->VibrateMedium();
    }
    return true;
}

void PlayerStackController::ManageCapacityPopup(int currentStackItemCount, int maxStackItemCount) {
    if (maxCapacityPopup != nullptr) {
        // With a capacity of 3, the third item shows the marker and taking one off hides it.
        maxCapacityPopup->SetActive(currentStackItemCount == maxStackItemCount);
    }
}

}  // namespace game
