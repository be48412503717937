#pragma once

namespace framework {

// Curves of a timed progress bar fill.
enum class EasingFunctionType {
    Linear = 0,
    Quadratic = 1,
    Qubic = 2,
};

}  // namespace framework
