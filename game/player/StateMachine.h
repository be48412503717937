#pragma once

#include <memory>

#include "game/player/IState.h"

namespace game {

// Runs at most one state at a time. A state may change or shut down the machine from inside its
// own Execute: it is kept alive until that call has returned.
class StateMachine {
public:
    // Exits the current state, if any, then enters `newState`.
    void ChangeState(std::unique_ptr<IState> newState);
    // Executes the current state, if any.
    void Update();
    // Exits the current state, if any; then no state is current.
    void Shutdown();

    IState* CurrentState() const { return currentState.get(); }

private:
    std::shared_ptr<IState> currentState;
};

}  // namespace game
