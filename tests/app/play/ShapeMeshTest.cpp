#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/play/ShapeMesh.h"

namespace {

using engine::MeshPrimitive;
using engine::Vec3;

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
    Vec3 low(1e9f), high(-1e9f);
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Vec3 centroid =
            (mesh.vertices[i].position + mesh.vertices[i + 1].position + mesh.vertices[i + 2].position) /
            3.0f;
        const Vec3 normal = mesh.vertices[i].normal;
        EXPECT_NEAR(glm::length(normal), 1, 1e-4f);
        const Vec3 winding = glm::cross(mesh.vertices[i + 1].position - mesh.vertices[i].position,
                                        mesh.vertices[i + 2].position - mesh.vertices[i].position);
        EXPECT_GT(glm::dot(winding, normal), 0) << "triangle " << i / 3 << " is wound against its normal";
        if (primitive == MeshPrimitive::Quad) {
            EXPECT_EQ(normal, Vec3(0, 1, 0));
        } else if (primitive != MeshPrimitive::Arrow) {  // not convex: its faces are checked below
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
    EXPECT_NEAR(high.y + low.y, 0, 1e-4f);
}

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
    const app::ShapeMesh mesh = app::BuildShapeMesh(MeshPrimitive::Arrow, {1, 0.2f, 2});
    float widestAtFront = 0;
    int backOfHead = 0;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3& p = mesh.vertices[i].position;
        if (p.z > 0.999f) {
            widestAtFront = std::max(widestAtFront, std::abs(p.x));
        }
        if (i % 3 == 0 && mesh.vertices[i].normal.z < -0.99f && p.z > -0.9f) {
            ++backOfHead;
        }
    }
    EXPECT_LT(widestAtFront, 1e-4f) << "a point, not a blunt end";
    EXPECT_EQ(backOfHead, 4) << "two triangles on each side of the shaft";
}

}  // namespace
