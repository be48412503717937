#pragma once

#include <cstdint>

namespace game {

// How a ValueCalculator combines its constant with the given value.
enum class OperationType : std::int32_t {
    Addition = 0,
    Subtraction = 1,
    Multiplication = 2,
    Division = 3,
};

}  // namespace game
