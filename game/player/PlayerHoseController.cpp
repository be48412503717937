/*
 * Takes and returns the hose, keeping the held flag and the tank in step. The grabbed event moves
 * PlayerStateController out of Idle, which blocks a second grab.
 */
#include "game/player/PlayerHoseController.h"

#include "game/player/PlayerStateController.h"

namespace game {

void PlayerHoseController::OnCreate() {
    playerStateController = Object().Get<PlayerStateController>();
}

bool PlayerHoseController::TryGrabHose(IHoseHandle& hose) {
    if (playerStateController == nullptr || playerStateController->CurrentState() != PlayerState::Idle) {
        return false;
    }
    holdsHose = true;
    currentFuelTank = hose.LinkedTank();
    hose.SetParent(hoseTarget != nullptr ? hoseTarget->Node() : Node());
    hose.MoveToPlayer();
    // Raised last, so handlers already see the held flag, the tank and the nozzle's new parent.
    OnHoseGrabbed.Invoke();
    return true;
}

void PlayerHoseController::ReleaseHose(IHoseHandle& hose) {
    if (!holdsHose) {
        return;
    }
    currentFuelTank = nullptr;
    holdsHose = false;
    hose.ResetParent();
    hose.MoveToInitialPosition();
    OnHoseReleased.Invoke();
}

}  // namespace game
