#pragma once

#include <any>

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {
class RigidBody;
}

namespace game {

// Turns the player towards the joystick's direction and walks it forward at full speed, one physics
// step per published input, by moving its body's position; the body's velocity is zeroed each frame.
class PlayerMovementController : public engine::Component {
public:
    float movementSpeed = 1;
    // Added to the heading rotation (Euler degrees).
    engine::Vec3 rotationCorrection{0, 0, 0};
    engine::RigidBody* rb = nullptr;

    void HandleRotation(engine::Vec2 delta);
    void HandleMovement(engine::Vec2 delta);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnInputCommencing(const std::any& input);
};

}  // namespace game
