#pragma once

#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/MeshShape.h"

namespace app {

// A flat-shaded triangle list: three vertices per triangle, each with its triangle's normal.
struct ShapeMesh {
    struct Vertex {
        engine::Vec3 position;
        engine::Vec3 normal;
    };
    std::vector<Vertex> vertices;
};

// The triangles of a primitive of the given size, centred on the origin (see MeshPrimitive for
// what the size means). Every normal points away from the centre; a quad faces +Y.
ShapeMesh BuildShapeMesh(engine::MeshPrimitive primitive, const engine::Vec3& size);

}  // namespace app
