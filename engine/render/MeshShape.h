#pragma once

#include <string>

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
    Arrow,     // a flat arrow pointing along the node's +Z: `size.x` is the head's width, `size.y` the
               // thickness, `size.z` the length from tail to tip; the shaft is half the head's width
};

// What the window draws for an object: one primitive around `center` (node space), turned and
// scaled with the node, flat-shaded in `color`. An outline of `outlineWidth` (world units, 0 for
// none) is drawn around it in `outlineColor`: a border inside the edge of a quad, a rim around a
// solid; with `outlineDash` (world units) a quad's border is dashed. Objects with `castsShadow` get a
// soft blob shadow on the ground below them. A quad can carry a `picture` of the level's catalogue
// printed on it (its glyph, centred, upright towards +Z). A shape that `showsThrough` stays visible as
// a flat silhouette where other shapes stand between it and the camera.
class MeshShape : public Component {
public:
    MeshPrimitive primitive = MeshPrimitive::Box;
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
    Color color{1, 1, 1, 1};
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    bool castsShadow = false;
    std::string picture;
    float outlineDash = 0;
    bool showsThrough = false;

    bool HasOutline() const { return outlineWidth > 0; }
};

}  // namespace engine
