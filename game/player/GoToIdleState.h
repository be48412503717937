#pragma once

#include "game/player/FSMAgent.h"
#include "game/player/GoToPointState.h"

namespace game {

// Walks the helper to the idle point, to wait there for room at its target.
class GoToIdleState : public GoToPointState {
public:
    using GoToPointState::GoToPointState;

protected:
    engine::Vec3 Point() const override { return owner.IdlePosition(); }
    void OnArrived() override { owner.WaitForJob(); }
};

}  // namespace game
