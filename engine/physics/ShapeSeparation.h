#pragma once

#include "engine/math/Vec.h"
#include "engine/physics/CollisionShape.h"

namespace engine {

// How far apart two shapes are: a positive distance between their surfaces, or minus the depth
// of their overlap. Moving the first shape by `normal * -distance` (for a negative distance)
// separates them along the axis of least penetration.
struct ShapeSeparation {
    float distance = 0;
    // Unit direction from the second shape towards the first.
    Vec3 normal{0, 1, 0};

    bool Overlapping() const { return distance < 0; }

    // For two boxes that do not touch, `distance` is a lower bound of the true gap (the largest gap
    // along the separating axes), which is all a contact margin needs.
    static ShapeSeparation Between(const CollisionShape& first, const CollisionShape& second);
};

}  // namespace engine
