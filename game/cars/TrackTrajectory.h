#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// One road track of the background traffic: the points a scenery car drives through, in order.
class TrackTrajectory {
public:
    std::vector<engine::Ref<engine::SceneObject>> waypoints;

    // A scenery car is on this track.
    bool IsOccupied() const { return isOccupied_; }
    void SetOccupied(bool occupied) { isOccupied_ = occupied; }

private:
    bool isOccupied_ = false;
};

}  // namespace game
