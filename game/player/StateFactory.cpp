/*
 * Maps each state type to a new state object that refers to the factory's agent, which must
 * therefore outlive the states.
 */
#include "game/player/StateFactory.h"

#include "game/player/GoToDepositState.h"
#include "game/player/GoToDumpsterState.h"
#include "game/player/GoToIdleState.h"
#include "game/player/GoToSupplyState.h"

namespace game {

std::unique_ptr<IState> StateFactory::GetElement(StateType elementType) {
    switch (elementType) {
        case StateType::GoToSupply:
            return std::make_unique<GoToSupplyState>(agent);
        case StateType::GoToDeposit:
            return std::make_unique<GoToDepositState>(agent);
        case StateType::GoToIdle:
            return std::make_unique<GoToIdleState>(agent);
        case StateType::GoToDumpster:
            return std::make_unique<GoToDumpsterState>(agent);
    }
    // Reached by a value cast from outside the enumerators; StateMachine::ChangeState accepts null
    // and is then left without a state.
    return nullptr;
}

}  // namespace game
