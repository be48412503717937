#pragma once

#include <memory>

#include "framework/core/IFactory.h"
#include "game/player/IState.h"
#include "game/player/StateType.h"

namespace game {

class FSMAgent;

// Makes a fresh helper state bound to one agent for every request.
class StateFactory : public framework::IFactory<IState, StateType> {
public:
    explicit StateFactory(FSMAgent& agent) : agent(agent) {}

    // None for a value outside StateType.
    std::unique_ptr<IState> GetElement(StateType elementType) override;

    FSMAgent& agent;
};

}  // namespace game
