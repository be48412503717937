#pragma once

#include "engine/scene/Component.h"
#include "game/player/PlayerState.h"

namespace game {

class PlayerHoseController;

// What the player is busy with, overwritten by the latest of: the stack's count, taking the hose,
// letting it go.
class PlayerStateController : public engine::Component {
public:
    PlayerHoseController* hoseController = nullptr;

    PlayerState CurrentState() const { return currentState_; }
    void ChangeCurrentState(PlayerState newState) { currentState_ = newState; }

    // Handler of the stack's count-changed event; only the count matters.
    void UpdateStackState(int currentStackItemCount, int maxStackItemCount);

protected:
    void OnCreate() override;

private:
    void OnHoseGrabbed() { currentState_ = PlayerState::HoldsHose; }
    void OnHoseReleased() { currentState_ = PlayerState::Idle; }

    PlayerState currentState_ = PlayerState::Idle;
};

}  // namespace game
