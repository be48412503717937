/*
 * Moves an agent over the ground and keeps it registered with the NavigationSystem while it is
 * enabled. Walk measures the flat offset to the destination, steps along it and turns towards it;
 * arriving does not clear the destination.
 */
#include "engine/navigation/NavAgent.h"

#include <algorithm>

#include "engine/math/Quat.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Below this the agent counts as standing on its spot; no heading can be taken from the offset.
constexpr float ARRIVED = 1e-5f;

Vec3 GroundOffset(const Vec3& from, const Vec3& to) {
    return {to.x - from.x, 0, to.z - from.z};
}

}  // namespace

Vec3 NavAgent::Destination() const {
    return destination_.value.value_or(Node().Position());
}

float NavAgent::RemainingDistance() const {
    // stoppingDistance is not taken off, so an agent that has stopped 2 units short still reports
    // 2.
    return destination_.value ? glm::length(GroundOffset(Node().Position(), *destination_.value)) : 0.0f;
}

void NavAgent::OnEnabled() {
    World().System<NavigationSystem>().Add(*this);
}

void NavAgent::OnDisabled() {
    World().System<NavigationSystem>().Remove(*this);
}

void NavAgent::Walk(float deltaTime) {
    if (!destination_.value) {
        return;
    }
    SceneNode& node = Node();
    const Vec3 position = node.Position();
    const Vec3 offset = GroundOffset(position, *destination_.value);
    const float distance = glm::length(offset);
    // The step ends at the stopping distance: with 0.35 units of travel this frame, a distance of
    // 5 and a stoppingDistance of 4.8, it is 0.2. Closer in it turns negative, and the agent stays
    // put instead of backing away.
    const float step = std::min(speed * deltaTime, distance - stoppingDistance);
    if (distance < ARRIVED || step <= 0) {
        return;
    }
    const Vec3 heading = offset / distance;
    node.SetPosition(position + heading * step);
    if (angularSpeed > 0) {
        const Quat facing = rotation::LookRotation(heading);
        node.SetRotation(rotation::RotateTowards(node.Rotation(), facing, angularSpeed * deltaTime));
    }
}

}  // namespace engine
