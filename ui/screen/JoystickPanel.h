#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/UiRect.h"
#include "ui/screen/Joystick.h"

namespace game {

// The panel that holds the on-screen joystick.
struct JoystickPanel {
    engine::Ref<engine::UiRect> self;
    engine::Ref<Joystick> joystick;
};

}  // namespace game
