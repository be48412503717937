#pragma once

#include <cstdint>

#include "engine/physics/Aabb.h"
#include "engine/physics/CollisionShape.h"

namespace engine {

class Collider;

// What one physics step knows of a collider: its world volume, bounds and the body it moves with.
struct ColliderProxy {
    static constexpr int NO_BODY = -1;

    Collider* collider = nullptr;
    // The collider's registration (Collider::PhysicsId), by which a rebuild knows it again.
    std::uint32_t id = 0;
    // Index of the body in the physics world's list, or NO_BODY for a static collider.
    int body = NO_BODY;
    // On a body that is not kinematic, which walls push back.
    bool movable = false;
    // A static proxy that has not moved for a while: found by the broad phase's look-up rather than
    // swept every step.
    bool settled = false;
    // The physics step in which its node last moved.
    std::uint64_t movedInStep = 0;
    CollisionShape shape;
    Aabb bounds;
};

}  // namespace engine
