#pragma once

namespace game {

// One state of a StateMachine.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    // Once per update of the machine while the state is current.
    virtual void Execute() = 0;
    virtual void Exit() = 0;
};

}  // namespace game
