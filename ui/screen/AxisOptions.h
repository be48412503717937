#pragma once

#include <cstdint>

namespace game {

// Which axes of the drag the on-screen joystick keeps.
enum class AxisOptions : std::int32_t {
    Both = 0,
    Horizontal = 1,
    Vertical = 2,
};

}  // namespace game
