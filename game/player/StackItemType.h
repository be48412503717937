#pragma once

#include <cstdint>

namespace game {

// What a carried item is.
enum class StackItemType : std::int32_t {
    OldWheel = 0,
    NewWheel = 1,
    FuelCanister = 2,
    OldSpoiler = 3,
    NewSpoiler = 4,
    OldMirror = 5,
    NewMirror = 6,
    OldDoor = 7,
    NewDoor = 8,
};

}  // namespace game
