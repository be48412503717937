#pragma once

#include "engine/math/Vec.h"
#include "game/player/IState.h"

namespace game {

class FSMAgent;

// What the helper's walking states share: walk to a point, keep turning towards it, and act on
// arrival. Each state says which point and what it does there.
class GoToPointState : public IState {
public:
    explicit GoToPointState(FSMAgent& owner) : owner(owner) {}

    void Enter() override;
    void Execute() override;
    void Exit() override;

    FSMAgent& owner;

protected:
    virtual engine::Vec3 Point() const = 0;
    // Runs once the helper is within the arrival distance; it shuts the machine down first.
    virtual void OnArrived() = 0;
};

}  // namespace game
