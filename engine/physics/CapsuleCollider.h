#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An upright capsule around `center` along the node's up axis: `height` from end to end
// (hemispheres included) and `radius` around the axis. The height follows the node's up scale,
// the radius the larger of the other two.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;

    CollisionShape WorldShape() const override;
};

}  // namespace engine
