#pragma once

#include <cstdint>

namespace game {

// Where a helper worker is walking.
enum class StateType : std::int32_t {
    GoToSupply = 0,
    GoToDeposit = 1,
    GoToIdle = 2,
    GoToDumpster = 3,
};

}  // namespace game
