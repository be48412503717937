#pragma once

#include "engine/math/Vec.h"

namespace engine {

enum class Hand { Left, Right };

// Where a hand should reach, and how much (0: the animation's own pose, 1: exactly the goal).
struct HandGoal {
    Vec3 position{0, 0, 0};
    float weight = 0;
};

}  // namespace engine
