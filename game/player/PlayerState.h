#pragma once

#include <cstdint>

namespace game {

// What the player is busy with.
enum class PlayerState : std::int32_t { Idle = 0, HoldsItems = 1, HoldsHose = 2 };

}  // namespace game
