#pragma once

#include "game/player/FSMAgent.h"
#include "game/player/GoToPointState.h"

namespace game {

// Walks the helper to the supply point; loaded there, it heads for the deposit.
class GoToSupplyState : public GoToPointState {
public:
    using GoToPointState::GoToPointState;

protected:
    engine::Vec3 Point() const override { return owner.SupplyPosition(); }
    void OnArrived() override { owner.EnableDepositState(); }
};

}  // namespace game
