/*
 * Builds triangle meshes for the engine's primitives and checks their geometry from the vertices
 * alone. BuildShapeMesh returns a plain run of corners, three to a triangle, so i / 3 names the
 * triangle in a failure message. The first tests look at extents, normals and winding; the later
 * ones compare meshes with each other: a shared mesh stretched to size, coarser levels of detail,
 * and the indexed form made by ShareCorners. Most expectations are relations rather than stored
 * vertex lists, so a primitive may be cut differently as long as its size and facing hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "app/play/ShapeDetail.h"
#include "app/play/ShapeMesh.h"

namespace {

using engine::MeshPrimitive;
using engine::Vec3;

// One primitive with the size asked for. The name ends the test's name in the parameterised suite
// and labels failures in the fit test.
struct Case {
    const char* name;
    MeshPrimitive primitive;
    Vec3 size;
};

class ShapeMeshBounds : public testing::TestWithParam<Case> {};

// Every primitive fills exactly its size around the origin, and every triangle faces away from the
// centre (a quad faces up), so that lighting and outlines see the right side.
TEST_P(ShapeMeshBounds, FillTheirSizeAndFaceOutwards) {
    const auto [name, primitive, size] = GetParam();
    const app::ShapeMesh mesh = app::BuildShapeMesh(primitive, size);
    ASSERT_FALSE(mesh.vertices.empty());
    ASSERT_EQ(mesh.vertices.size() % 3, 0u);
    // The bounds start inverted, so that the first corner replaces both of them.
    Vec3 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Vec3 centroid =
            (mesh.vertices[i].position + mesh.vertices[i + 1].position + mesh.vertices[i + 2].position) /
            3.0f;
        // The first corner's normal stands for the whole triangle; the other two are not compared
        // with it.
        const Vec3 normal = mesh.vertices[i].normal;
        EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
        // The cross product of the two edges points to the side from which the corners run
        // counter-clockwise, so a positive dot product means that winding and normal agree. A
        // triangle without area gives 0 and fails as well.
        const Vec3 winding = glm::cross(mesh.vertices[i + 1].position - mesh.vertices[i].position,
                                        mesh.vertices[i + 2].position - mesh.vertices[i].position);
        EXPECT_GT(glm::dot(winding, normal), 0) << "triangle " << i / 3 << " is wound against its normal";
        // A quad lies in the plane through the origin, where normal and centroid are at right
        // angles and their dot product is 0, so its normal is compared directly instead.
        if (primitive == MeshPrimitive::Quad) {
            EXPECT_EQ(normal, Vec3(0, 1, 0));
        } else if (primitive != MeshPrimitive::Arrow) {  // not convex: its faces are checked below
            // For a convex shape around the origin an outward normal leans the same way as the
            // centroid. The +X side of the 2 by 1 by 3 box has normal (1, 0, 0) and centroids at x
            // = 1, which gives 1; an inward normal would give -1.
            EXPECT_GT(glm::dot(normal, centroid), 0) << "triangle " << i / 3;
        }
        for (int k = 0; k < 3; ++k) {
            low = glm::min(low, mesh.vertices[i + k].position);
            high = glm::max(high, mesh.vertices[i + k].position);
        }
    }
    EXPECT_NEAR(high.x - low.x, size.x, 1e-4f);
    EXPECT_NEAR(high.y - low.y, size.y, 1e-4f);
    EXPECT_NEAR(high.z - low.z, size.z, 1e-4f);
    // The right height alone does not place the shape. The bounds cancel out only when it is
    // centred on the origin: a capsule 1.8 high has to run from -0.9 to 0.9.
    EXPECT_NEAR(high.y + low.y, 0, 1e-4f);
}

// CapsuleShorterThanWide asks for a height of 1 at a width of 2, where two half spheres of radius
// 1 would already be 2 high; the asked size must be met even so. The names become parts of test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Primitives, ShapeMeshBounds,
                         testing::Values(Case{"Box", MeshPrimitive::Box, {2, 1, 3}},
                                         Case{"Cylinder", MeshPrimitive::Cylinder, {1, 2, 1}},
                                         Case{"Sphere", MeshPrimitive::Sphere, {1, 1, 1}},
                                         Case{"Capsule", MeshPrimitive::Capsule, {0.6f, 1.8f, 0.6f}},
                                         Case{"CapsuleShorterThanWide", MeshPrimitive::Capsule, {2, 1, 2}},
                                         Case{"Quad", MeshPrimitive::Quad, {4, 0, 3}},
                                         Case{"Arrow", MeshPrimitive::Arrow, {1, 0.2f, 2}}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The arrow points along +Z: only its tip reaches the front, and the back of its head faces the tail
// on both sides of the shaft.
TEST(ShapeMeshArrow, PointsAlongZWithItsHeadInFront) {
    // A length of 2 puts the tip at z = 1 and the tail at z = -1, which the limits below rely on.
    const app::ShapeMesh mesh = app::BuildShapeMesh(MeshPrimitive::Arrow, {1, 0.2f, 2});
    float widestAtFront = 0;
    int backOfHead = 0;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3& p = mesh.vertices[i].position;
        if (p.z > 0.999f) {
            widestAtFront = std::max(widestAtFront, std::abs(p.x));
        }
        // Looking only at each triangle's first corner counts a triangle once. The limit of -0.9
        // leaves out the end of the tail, which faces backwards too but lies at z = -1.
        if (i % 3 == 0 && mesh.vertices[i].normal.z < -0.99f && p.z > -0.9f) {
            ++backOfHead;
        }
    }
    EXPECT_LT(widestAtFront, 1e-4f) << "a point, not a blunt end";
    EXPECT_EQ(backOfHead, 4) << "two triangles on each side of the shaft";
}

// A mesh that can be shared, stretched as the fit says, lies where the mesh built at the shape's own
// size does; every primitive but the capsule shares one mesh whatever its size.
TEST(ShapeMeshFit, StretchesASharedMeshOntoTheShape) {
    for (const auto& [name, primitive, size] :
         {Case{"Box", MeshPrimitive::Box, {2, 1, 3}}, Case{"Cylinder", MeshPrimitive::Cylinder, {1, 2, 0.5f}},
          Case{"Sphere", MeshPrimitive::Sphere, {1, 3, 1}},
          Case{"Capsule", MeshPrimitive::Capsule, {0.6f, 1.8f, 0.6f}},
          Case{"Quad", MeshPrimitive::Quad, {4, 0, 3}}, Case{"Arrow", MeshPrimitive::Arrow, {1, 0.2f, 2}}}) {
        const app::ShapeMeshFit fit = app::FitShapeMesh(primitive, size);
        const app::ShapeMesh shared = app::BuildShapeMesh(primitive, fit.meshSize);
        const app::ShapeMesh own = app::BuildShapeMesh(primitive, size);
        // The loop below reads both meshes by the same index, so a differing count has to stop the
        // test here.
        ASSERT_EQ(shared.vertices.size(), own.vertices.size()) << name;
        for (std::size_t i = 0; i < own.vertices.size(); ++i) {
            // The product is taken axis by axis, so the stretch may differ between axes, as the
            // sphere of 1 by 3 by 1 needs. Corner i is compared with corner i: both meshes must
            // list their corners in the same order.
            const Vec3 stretched = shared.vertices[i].position * fit.stretch;
            EXPECT_NEAR(glm::length(stretched - own.vertices[i].position), 0, 1e-5f)
                << name << " vertex " << i;
        }
        if (primitive != MeshPrimitive::Capsule) {
            EXPECT_EQ(app::FitShapeMesh(primitive, size * 2.5f).meshSize, fit.meshSize) << name;
        }
    }
}

// Every level of detail fills the round shape's size and faces outwards as the finest does, with
// fewer triangles at each coarser level.
TEST(ShapeMeshDetail, CoarserLevelsFillTheSameSizeWithFewerTriangles) {
    for (const MeshPrimitive primitive :
         {MeshPrimitive::Sphere, MeshPrimitive::Capsule, MeshPrimitive::Cylinder}) {
        // Three different extents, so that one taken from the wrong axis shows.
        const Vec3 size{0.6f, 1.8f, 0.8f};
        // Corner count of the level before; it is first read at level 1.
        std::size_t finer = 0;
        for (int detail = 0; detail < app::ShapeDetail::LEVELS; ++detail) {
            const app::ShapeMesh mesh = app::BuildShapeMesh(primitive, size, detail);
            Vec3 low(1e9f), high(-1e9f);
            for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
                const Vec3 centroid = (mesh.vertices[i].position + mesh.vertices[i + 1].position +
                                       mesh.vertices[i + 2].position) /
                                      3.0f;
                EXPECT_GT(glm::dot(mesh.vertices[i].normal, centroid), 0) << "triangle " << i / 3;
                for (int k = 0; k < 3; ++k) {
                    low = glm::min(low, mesh.vertices[i + k].position);
                    high = glm::max(high, mesh.vertices[i + k].position);
                }
            }
            // The length of the difference is near zero only if all three extents match.
            EXPECT_NEAR(glm::length(high - low - size), 0, 1e-4f)
                << static_cast<int>(primitive) << " " << detail;
            if (detail > 0) {
                EXPECT_LT(mesh.vertices.size(), finer) << static_cast<int>(primitive) << " " << detail;
            }
            finer = mesh.vertices.size();
        }
    }
    // A box has no curve to cut finer or coarser, so its corner count must not depend on the
    // level.
    EXPECT_EQ(app::BuildShapeMesh(MeshPrimitive::Box, {1, 1, 1}, 3).vertices.size(),
              app::BuildShapeMesh(MeshPrimitive::Box, {1, 1, 1}).vertices.size());
}

// Shared corners draw the same triangles, turned at most (which keeps their winding), each with its
// own normal on its last corner, from far fewer corners.
TEST(ShapeMeshCorners, DrawTheSameTrianglesWithTheirNormalsLast) {
    for (const MeshPrimitive primitive :
         {MeshPrimitive::Box, MeshPrimitive::Cylinder, MeshPrimitive::Sphere, MeshPrimitive::Capsule,
          MeshPrimitive::Quad, MeshPrimitive::Arrow}) {
        const app::ShapeMesh soup = app::BuildShapeMesh(primitive, {1, 2, 1});
        const app::IndexedShapeMesh shared = app::ShareCorners(soup);
        // Each corner of the soup keeps one index, which lets triangle number n be found at the
        // same place in both meshes.
        ASSERT_EQ(shared.indices.size(), soup.vertices.size());
        for (std::size_t first = 0; first < soup.vertices.size(); first += 3) {
            std::array<Vec3, 3> drawn;
            for (std::size_t k = 0; k < 3; ++k) {
                drawn[k] = shared.vertices[shared.indices[first + k]].position;
            }
            // The elements handed to the lambda are ignored; any_of serves to call it up to three
            // times. Each call turns the corners by one place, so (a, b, c) is tried as (b, c, a),
            // (c, a, b) and (a, b, c). The mirrored order (a, c, b) never comes up, so a flipped
            // winding fails.
            const bool same = std::any_of(drawn.begin(), drawn.end(), [&](const Vec3&) {
                std::rotate(drawn.begin(), drawn.begin() + 1, drawn.end());
                return drawn[0] == soup.vertices[first].position &&
                       drawn[1] == soup.vertices[first + 1].position &&
                       drawn[2] == soup.vertices[first + 2].position;
            });
            EXPECT_TRUE(same) << static_cast<int>(primitive) << " triangle " << first / 3;
            // The normal must sit on the corner drawn last, index first + 2, since the other two
            // corners may be shared with triangles that face elsewhere.
            EXPECT_GT(
                glm::dot(shared.vertices[shared.indices[first + 2]].normal, soup.vertices[first].normal),
                1 - 1e-6f);
        }
        if (primitive == MeshPrimitive::Sphere || primitive == MeshPrimitive::Capsule) {
            // Less than a quarter may remain: 1200 corners of soup have to shrink to 299 or fewer.
            EXPECT_LT(shared.vertices.size() * 4, soup.vertices.size()) << static_cast<int>(primitive);
        }
    }
}

}  // namespace
