#pragma once

#include <memory>

#include "app/play/FrameRenderer.h"
#include "app/play/OffscreenContext.h"
#include "app/play/PngFile.h"
#include "app/start/GameStart.h"

namespace engine {
class World;
}

namespace app {

// The game drawn without a display: a world started as for the window, at the display size it was
// given, whose frames can be captured as pictures.
class OffscreenGame {
public:
    explicit OffscreenGame(const GameStart& start);

    engine::World& World() { return *world_; }
    // Runs whole frames at the world's target frame rate, drawing nothing, for about `seconds`.
    void Run(double seconds);
    // Runs one more frame, drawn, and returns what it shows.
    RgbaImage Capture();
    float FrameTime() const;

private:
    std::unique_ptr<engine::World> world_;
    // The context outlives the renderer's GL objects.
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<FrameRenderer> renderer_;
};

}  // namespace app
