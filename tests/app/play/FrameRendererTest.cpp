#include <gtest/gtest.h>

#include <memory>

#include "app/play/FrameRenderer.h"
#include "app/play/GlProgram.h"
#include "app/play/OffscreenContext.h"
#include "engine/scene/World.h"
#include "tests/app/play/PlayFixture.h"

namespace {

class FrameRendererTest : public play_test::PlayFixture {
protected:
    void TearDown() override {
        world->Shutdown();
        PlayFixture::TearDown();
    }

    static constexpr int WIDTH = 270;
    static constexpr int HEIGHT = 480;
    std::unique_ptr<engine::World> world = app::StartGame(Start(WIDTH, HEIGHT));
    app::OffscreenContext context{WIDTH, HEIGHT};
    app::FrameRenderer renderer;
};

// The default station a few seconds in, with its first car, popups and HUD: the scene's shapes go
// by mesh and the canvas in one buffer, so the whole frame takes a few draw calls, not hundreds;
// and drawing the same state again, from what the renderer kept, gives the same picture.
TEST_F(FrameRendererTest, TheDefaultStationTakesAFewDrawCallsAndDrawsAlikeTwice) {
    for (int frame = 0; frame < 60 * 6; ++frame) {
        world->Tick(1.0f / 60);
    }
    const std::uint64_t before = app::GlVertexArray::DrawCalls();
    renderer.Draw(*world, WIDTH, HEIGHT);
    EXPECT_LE(app::GlVertexArray::DrawCalls() - before, 30u);
    const std::vector<std::uint8_t> first = context.ReadPixels();
    const std::uint64_t lookups = app::GlProgram::UniformLookups();
    renderer.Draw(*world, WIDTH, HEIGHT);
    EXPECT_EQ(app::GlProgram::UniformLookups(), lookups) << "uniforms are looked up once per program";
    EXPECT_EQ(context.ReadPixels(), first);
}

}  // namespace
