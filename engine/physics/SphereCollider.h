#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center`; its radius grows with the largest scale of the node.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    CollisionShape WorldShape() const override;
};

}  // namespace engine
