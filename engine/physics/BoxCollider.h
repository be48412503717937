#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (node space) around `center`, turned with the node.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    CollisionShape WorldShape() const override;
};

}  // namespace engine
