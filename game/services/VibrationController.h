#pragma once

#include "framework/core/Singleton.h"

namespace game {

// The one way the game asks for haptic feedback.
class VibrationController : public framework::Singleton<VibrationController> {
public:
    void VibrateMedium();

protected:
    // Sets the publisher's SDK up first, then registers.
    void OnCreate() override;
};

}  // namespace game
