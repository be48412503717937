/*
 * Moves the player from input events. Each event sets the heading first and then steps along it,
 * because the step follows the node's forward direction and not the input itself. Every frame
 * clears the velocity left on the body.
 */
#include "game/player/PlayerMovementController.h"

#include <cmath>
#include <numbers>

#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/events/EventController.h"

namespace game {

void PlayerMovementController::OnCreate() {
    framework::EventController::AddListener(
        framework::ObservedEventType::InputCommencing,
        framework::GameEventHandler::Of<&PlayerMovementController::OnInputCommencing>(this));
    rb = Object().Get<engine::RigidBody>();
}

void PlayerMovementController::OnInputCommencing(const std::any& input) {
    if (const auto* delta = std::any_cast<engine::Vec2>(&input)) {
        HandleRotation(*delta);
        HandleMovement(*delta);
    }
}

void PlayerMovementController::HandleRotation(engine::Vec2 delta) {
    // Heading in degrees, clockwise from +y on the stick: (0, 1) gives 0, (1, 0) gives -90 + 180 =
    // 90, and (0, -1) gives 180. Only the direction matters, not the length.
    const float yaw = std::atan2(-delta.x, -delta.y) * 180.0f / std::numbers::pi_v<float> + 180.0f;
    Node().SetEuler({rotationCorrection.x, yaw + rotationCorrection.y, rotationCorrection.z});
}

void PlayerMovementController::HandleMovement(engine::Vec2 /*delta*/) {
    // Any deflection walks at full speed: the input's length is not used.
    const float step = movementSpeed * engine::World::PHYSICS_STEP;
    if (rb != nullptr) {
        rb->MovePosition(Node().Position() + Node().Forward() * step);
    }
}

void PlayerMovementController::OnFrame() {
    if (rb != nullptr) {
        rb->velocity = {0, 0, 0};
    }
}

}  // namespace game
