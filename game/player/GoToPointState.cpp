/*
 * Carries out one walk to a point supplied by the subclass. Enter sets the destination and starts
 * the animation, Execute turns the helper and tests for arrival, and Exit stops the animation.
 */
#include "game/player/GoToPointState.h"

#include <glm/geometric.hpp>

#include "engine/math/Quat.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"
#include "game/player/FSMAgent.h"

namespace game {

void GoToPointState::Enter() {
    if (engine::NavAgent* agent = owner.Agent()) {
        agent->SetDestination(Point());
    }
    owner.ToggleWalkingAnimation(true);
}

void GoToPointState::Execute() {
    engine::SceneNode& node = owner.Node();
    const engine::Vec3 point = Point();
    const engine::Vec3 position = node.Position();
    const float heading = engine::rotation::Yaw(point - position);
    // Frame time is the blend factor, so a 0.02 s frame covers 2% of the remaining turn. Only yaw
    // is set, which keeps the helper upright.
    node.SetRotation(engine::rotation::Slerp(node.Rotation(), engine::rotation::FromEuler(0, heading, 0),
                                             owner.World().DeltaTime()));
    if (glm::distance(position, point) < FSMAgent::ARRIVAL_DISTANCE) {
        // Kept last, because an arrival may shut down the machine running this state.
        OnArrived();
    }
}

void GoToPointState::Exit() {
    owner.ToggleWalkingAnimation(false);
}

}  // namespace game
