#pragma once

#include <any>

#include "engine/math/Vec.h"
#include "game/player/AnimationControllerBase.h"

namespace game {

class PlayerHoseController;

// The player's running animation and hand poses (the stack's and the hose's).
class PlayerAnimationController : public AnimationControllerBase {
public:
    static constexpr const char* IS_RUNNING_BOOL_NAME = "IsRunning";

    // Joystick input length above which the player counts as running.
    float moveAnimationInputThreshold = 0.05f;
    PlayerHoseController* hoseController = nullptr;

    // Starts running for input above the threshold; smaller input leaves the flag as it is.
    void HandleMovementAnimation(engine::Vec2 inputDelta);

protected:
    void OnCreate() override;

private:
    void OnInputCommencing(const std::any& input);
    void OnInputStopped(const std::any& input);
    void OnHoseGrabbed() { currentIkState = IKState::Hose; }
    void OnHoseReleased() { currentIkState = IKState::None; }
};

}  // namespace game
