#pragma once

#include <cstdint>

namespace game {

// The pictures of a job popup. The ...Old pictures stand for taking a damaged part off, the ...New
// ones for putting a new part on. Mirror comes before spoiler here, unlike CarJobType, so the two
// are never converted into each other by value.
enum class CarJobImageType : std::int32_t {
    WheelOld = 0,
    WheelNew = 1,
    Fuel = 2,
    DoorOld = 3,
    DoorNew = 4,
    MirrorOld = 5,
    MirrorNew = 6,
    SpoilerOld = 7,
    SpoilerNew = 8,
};

}  // namespace game
