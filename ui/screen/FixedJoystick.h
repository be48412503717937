#pragma once

#include "ui/screen/Joystick.h"

namespace game {

// A joystick whose background stays where the layout puts it.
class FixedJoystick : public Joystick {};

}  // namespace game
