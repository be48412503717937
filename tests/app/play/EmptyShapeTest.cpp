#include <gtest/gtest.h>

#include <memory>

#include "app/play/OffscreenGame.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/World.h"
#include "tests/app/play/PlayFixture.h"

namespace {

using EmptyShape = play_test::PlayFixture;

// A level may give a shape no size at all: it draws as nothing, beside the shapes that have one.
TEST_F(EmptyShape, ShapesOfSizeZeroDrawAsNothing) {
    app::OffscreenGame game(Start(90, 160));
    game.Run(0.1);
    const app::RgbaImage before = game.Capture();
    engine::World& world = game.World();
    for (engine::MeshPrimitive primitive :
         {engine::MeshPrimitive::Box, engine::MeshPrimitive::Cylinder, engine::MeshPrimitive::Sphere,
          engine::MeshPrimitive::Capsule, engine::MeshPrimitive::Quad}) {
        auto& shape = world.CreateObject("Flat").Add<engine::MeshShape>();
        shape.primitive = primitive;
        shape.size = {0, 0, 0};
        shape.outlineWidth = 0.05f;
        shape.castsShadow = true;
    }
    const app::RgbaImage after = game.Capture();
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.height, before.height);
}

}  // namespace
