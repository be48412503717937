#pragma once

#include "game/player/AnimationControllerBase.h"

namespace game {

// A helper worker's walking animation and hand poses.
class HelperAnimationController : public AnimationControllerBase {
public:
    static constexpr const char* IS_WALKING_BOOL_NAME = "IsWalking";

    void ToggleWalking(bool value);

protected:
    void OnCreate() override;
};

}  // namespace game
