#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/scene/Component.h"

namespace engine {

enum class MeshPrimitive {
    Box,       // `size` is the full extent along each node axis
    Cylinder,  // upright along the node's Y: `size.y` is the height, x and z the diameters
    Sphere,    // `size` holds the diameters along each axis (an ellipsoid when they differ)
    Capsule,   // upright along the node's Y: `size.y` is the whole height, x and z the diameters
    Quad,      // flat in the node's XZ plane, facing +Y: `size.x` by `size.z`
};

// What the window draws for an object: one primitive around `center` (node space), turned and
// scaled with the node, flat-shaded in `color`. An outline of `outlineWidth` (world units, 0 for
// none) is drawn around it in `outlineColor`: a border inside the edge of a quad, a rim around a
// solid. Objects with `castsShadow` get a soft blob shadow on the ground below them.
class MeshShape : public Component {
public:
    MeshPrimitive primitive = MeshPrimitive::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    Color color{1, 1, 1, 1};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    bool castsShadow = false;

    bool HasOutline() const { return outlineWidth > 0; }
};

}  // namespace engine
