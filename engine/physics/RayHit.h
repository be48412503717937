#pragma once

#include "engine/math/Vec.h"

namespace engine {

class Collider;

// The nearest collider a ray cast reached. The collider is valid until the scene next changes.
struct RayHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
    Collider* collider = nullptr;
};

}  // namespace engine
