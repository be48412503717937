#pragma once

#include <cstdint>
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
// what the size means), round ones cut as finely as the level of detail says (see ShapeDetail; 0,
// the finest, by default). Every normal points away from the centre; a quad faces +Y.
ShapeMesh BuildShapeMesh(engine::MeshPrimitive primitive, const engine::Vec3& size, int detail = 0);

// Whether a primitive's mesh depends on the level of detail.
bool IsRound(engine::MeshPrimitive primitive);

// The same triangles with their corners shared where they meet: each triangle's last corner carries
// its normal (GL's provoking vertex, read by a flat-shaded normal), the other two are any corner at
// their place. A sphere's 1,584 corners become fewer than 400, which the vertex shader runs once each.
struct IndexedShapeMesh {
    std::vector<ShapeMesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
IndexedShapeMesh ShareCorners(const ShapeMesh& mesh);

// How a shape of a size is drawn from a mesh that can be shared: the mesh built at `meshSize`,
// stretched along the node's axes by `stretch`. Every primitive but the capsule stretches with its
// size, so all of them of a kind share one mesh of unit size; a capsule's caps stay round, so it
// has a mesh per size.
struct ShapeMeshFit {
    engine::Vec3 meshSize;
    engine::Vec3 stretch;
};
ShapeMeshFit FitShapeMesh(engine::MeshPrimitive primitive, const engine::Vec3& size);

}  // namespace app
