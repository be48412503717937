#pragma once

#include <cstdint>

namespace game {

// The three stats the player can upgrade; the values are part of the level data.
enum class GameStatType : std::int32_t {
    StackCapacity = 0,
    HelperSpeed = 1,
    HelperStackCapacity = 2,
};

}  // namespace game
