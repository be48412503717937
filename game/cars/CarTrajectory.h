#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A path of a car: the world positions of the waypoints, in order, are its points; the local
// rotation of each waypoint is the heading a car takes when it gets there.
struct CarTrajectory {
    std::vector<engine::Ref<engine::SceneObject>> trajectoryWaypoints;

    // The points as they stand now; unset waypoints are left out.
    std::vector<engine::Vec3> Points() const {
        std::vector<engine::Vec3> points;
        for (const auto& waypoint : trajectoryWaypoints) {
            if (waypoint) {
                points.push_back(waypoint->Node().Position());
            }
        }
        return points;
    }
};

}  // namespace game
