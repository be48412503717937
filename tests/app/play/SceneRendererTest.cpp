#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/play/OffscreenContext.h"
#include "app/play/PictureStyles.h"
#include "app/play/SceneRenderer.h"
#include "app/play/ShapeDetail.h"
#include "app/play/TextCache.h"
#include "engine/camera/Camera.h"
#include "engine/camera/DisplaySize.h"
#include "engine/render/MeshShape.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::MeshPrimitive;
using engine::MeshShape;
using engine::Vec3;

constexpr int SIZE = 128;

// Shapes in front of a main camera at the origin that looks along +Z, drawn offscreen.
class SceneRendererTest : public testing_support::TestWorld {
protected:
    SceneRendererTest() {
        engine::DisplaySize::Of(world) = {SIZE, SIZE};
        engine::SceneObject& eye = Object("Main Camera");
        eye.SetTag(engine::Camera::MAIN_CAMERA_TAG);
        camera = &eye.Add<engine::Camera>();
    }

    MeshShape& Shape(MeshPrimitive primitive, const Vec3& position, const engine::Color& color) {
        MeshShape& shape = Object("Shape").Add<MeshShape>();
        shape.primitive = primitive;
        shape.color = color;
        shape.Node().SetPosition(position);
        return shape;
    }

    // Draws one frame and returns the draw calls it took.
    std::uint64_t Draw() {
        Frames(1);
        const std::uint64_t before = app::GlVertexArray::DrawCalls();
        renderer.Draw(world, SIZE, SIZE);
        return app::GlVertexArray::DrawCalls() - before;
    }

    // The colour at a world point's pixel.
    std::array<int, 3> ColourAt(const Vec3& point) {
        const Vec3 screen = camera->WorldToScreenPoint(point);
        EXPECT_GT(screen.z, 0);
        const std::vector<std::uint8_t> pixels = context.ReadPixels();
        const int x = static_cast<int>(screen.x);
        const int row = SIZE - 1 - static_cast<int>(screen.y);
        const std::uint8_t* p =
            &pixels[(static_cast<std::size_t>(row) * SIZE + static_cast<std::size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }

    engine::Camera* camera = nullptr;
    app::OffscreenContext context{SIZE, SIZE};
    app::TextCache icons{app::IconFontFile()};
    app::PictureStyles styles;
    app::SceneRenderer renderer{icons, styles};
};

// Each instance keeps its own placement, size and colour: a grid of boxes of every colour and size
// shows each box's colour at its centre, all of them drawn in one call, their outlines in another.
TEST_F(SceneRendererTest, ShapesOfOneMeshAreDrawnTogetherEachAsItIs) {
    struct Placed {
        Vec3 position;
        engine::Color color;
    };
    std::vector<Placed> boxes;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 8; ++column) {
            const Vec3 position(static_cast<float>(column) * 1.2f - 4.2f,
                                static_cast<float>(row) * 1.2f - 2.4f, 12);
            const engine::Color color{static_cast<float>(column) / 7.0f, static_cast<float>(row) / 4.0f, 0.5f,
                                      1};
            MeshShape& box = Shape(MeshPrimitive::Box, position, color);
            box.size = Vec3(0.6f + 0.05f * static_cast<float>(column), 0.8f, 0.5f);
            box.Node().SetLocalScale(Vec3(1 + 0.1f * static_cast<float>(row)));
            box.outlineWidth = 0.03f;
            boxes.push_back({position, color});
        }
    }
    EXPECT_EQ(Draw(), 2u);
    glFinish();
    for (const Placed& box : boxes) {
        // The face towards the camera, lit by the sun from behind it at a fixed share.
        const std::array<int, 3> seen = ColourAt(box.position);
        const float lit = static_cast<float>(seen[2]) / (0.5f * 255);
        EXPECT_GT(lit, 0.4f);
        EXPECT_NEAR(seen[0], box.color.r * 255 * lit, 3) << box.position.x << "," << box.position.y;
        EXPECT_NEAR(seen[1], box.color.g * 255 * lit, 3) << box.position.x << "," << box.position.y;
    }
}

// Scale lives in the transform: an outlined box and capsule growing and shrinking every frame draw
// from the meshes of their first round of the tween (round shapes take a mesh per level of detail
// as their size on the screen changes), never from new ones.
TEST_F(SceneRendererTest, AScaleTweenMakesNoMeshes) {
    std::vector<MeshShape*> shapes;
    for (const MeshPrimitive primitive :
         {MeshPrimitive::Box, MeshPrimitive::Capsule, MeshPrimitive::Sphere}) {
        MeshShape& shape = Shape(primitive, {static_cast<float>(shapes.size()) * 2 - 2, 0, 10}, {1, 0, 0, 1});
        shape.outlineWidth = 0.05f;
        shape.castsShadow = true;
        shapes.push_back(&shape);
    }
    const auto tween = [&](int fromFrame, int toFrame) {
        for (int frame = fromFrame; frame <= toFrame; ++frame) {
            for (MeshShape* shape : shapes) {
                shape->Node().SetLocalScale(Vec3(1 + 0.5f * std::sin(static_cast<float>(frame) * 0.1f)));
            }
            Draw();
        }
    };
    // A round of the sine is 63 frames.
    tween(0, 63);
    const std::size_t meshes = renderer.MeshCount();
    EXPECT_LE(meshes, 1 + 2 * static_cast<std::size_t>(app::ShapeDetail::LEVELS) + 1)
        << "the box, each level of the capsule and the sphere, the shadow";
    tween(64, 200);
    EXPECT_EQ(renderer.MeshCount(), meshes);
}

// Round shapes small on the screen are drawn from coarser meshes: a sphere far away takes a fraction
// of the corners it takes close up, and still shows in its colour.
TEST_F(SceneRendererTest, RoundShapesSmallOnTheScreenTakeFewerTriangles) {
    MeshShape& sphere = Shape(MeshPrimitive::Sphere, {0, 0, 2}, {1, 0, 0, 1});
    const auto cornersDrawn = [&] {
        const std::uint64_t before = app::GlVertexArray::DrawnVertices();
        Draw();
        return app::GlVertexArray::DrawnVertices() - before;
    };
    const std::uint64_t near = cornersDrawn();
    sphere.Node().SetPosition({0, 0, 30});
    const std::uint64_t far = cornersDrawn();
    EXPECT_LT(far * 4, near);
    const std::array<int, 3> colour = ColourAt({0, 0, 30});
    EXPECT_GT(colour[0], 100);
    EXPECT_LT(colour[1], 40);
}

// A capsule's mesh depends on its size; sizes no longer drawn give their meshes back after a while,
// so a capsule changing its size for a minute leaves a few meshes, not thousands.
TEST_F(SceneRendererTest, MeshesNotDrawnForAWhileAreLetGo) {
    MeshShape& capsule = Shape(MeshPrimitive::Capsule, {0, 0, 10}, {0, 0, 1, 1});
    for (int frame = 0; frame < 60; ++frame) {
        capsule.size = Vec3(1, 2 + 0.01f * static_cast<float>(frame), 1);
        Draw();
    }
    EXPECT_GE(renderer.MeshCount(), 60u);
    for (int frame = 0; frame < 400; ++frame) {
        Draw();
    }
    EXPECT_EQ(renderer.MeshCount(), 1u);
}

// A shape out of the camera's view costs no drawing, but its shadow (under its node) still shows
// when it lies in view.
TEST_F(SceneRendererTest, ShapesOutOfViewAreLeftOut) {
    Shape(MeshPrimitive::Sphere, {0, 0, -10}, {1, 1, 1, 1});
    Shape(MeshPrimitive::Sphere, {40, 0, 10}, {1, 1, 1, 1}).castsShadow = true;
    EXPECT_EQ(Draw(), 0u);
    MeshShape& high = Shape(MeshPrimitive::Sphere, {0, 0, 10}, {1, 1, 1, 1});
    high.center = {0, 30, 0};
    high.castsShadow = true;
    EXPECT_EQ(Draw(), 1u) << "the shadow alone";
    Shape(MeshPrimitive::Sphere, {1, 0, 10}, {1, 1, 1, 1});
    EXPECT_EQ(Draw(), 2u) << "a sphere and the shadow";
}

}  // namespace
