#include "game/player/StateMachine.h"

#include <utility>

namespace game {

void StateMachine::ChangeState(std::unique_ptr<IState> newState) {
    Shutdown();
    currentState = std::move(newState);
    if (currentState != nullptr) {
        currentState->Enter();
    }
}

void StateMachine::Update() {
    // Held here so that a state that replaces itself finishes its Execute on a live object.
    const std::shared_ptr<IState> running = currentState;
    if (running != nullptr) {
        running->Execute();
    }
}

void StateMachine::Shutdown() {
    const std::shared_ptr<IState> leaving = std::exchange(currentState, nullptr);
    if (leaving != nullptr) {
        leaving->Exit();
    }
}

}  // namespace game
