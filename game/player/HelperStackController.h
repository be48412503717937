#pragma once

#include "game/player/StackControllerBase.h"

namespace game {

// A helper worker's stack: follows the helper-stack-capacity stat and gives no feedback.
class HelperStackController : public StackControllerBase {
public:
    bool TryVibrate() override { return false; }

protected:
    void OnFirstFrame() override;
};

}  // namespace game
