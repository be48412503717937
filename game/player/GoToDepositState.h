#pragma once

#include "game/player/FSMAgent.h"
#include "game/player/GoToPointState.h"

namespace game {

// Walks the helper to the deposit point; unloaded there, it decides again.
class GoToDepositState : public GoToPointState {
public:
    using GoToPointState::GoToPointState;

protected:
    engine::Vec3 Point() const override { return owner.DepositPosition(); }
    void OnArrived() override { owner.EvaluateSupplyRelevance(); }
};

}  // namespace game
