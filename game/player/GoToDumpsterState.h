#pragma once

#include "game/player/FSMAgent.h"
#include "game/player/GoToPointState.h"

namespace game {

// Walks the helper to the dumpster; emptied there, it decides again.
class GoToDumpsterState : public GoToPointState {
public:
    using GoToPointState::GoToPointState;

protected:
    engine::Vec3 Point() const override { return owner.DumpsterPosition(); }
    void OnArrived() override { owner.EvaluateSupplyRelevance(); }
};

}  // namespace game
