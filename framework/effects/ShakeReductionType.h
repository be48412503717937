#pragma once

namespace framework {

// How a shaker maps its trauma to the strength of the shake.
enum class ShakeReductionType {
    Linear = 0,
    Quadratic = 1,
    Cubic = 2,
};

}  // namespace framework
