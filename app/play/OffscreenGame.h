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
    // Runs whole frames until a car waits for its first job with the camera back on the player (see
    // FirstCarWaiting), or for at most `limitSeconds`; returns whether the car came.
    bool RunUntilFirstCarWaits(double limitSeconds);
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
