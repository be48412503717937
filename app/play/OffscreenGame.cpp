/*
 * Steps a world by fixed frames without a window and draws only the frames Capture asks for.
 * Capture lends its drawing to the world's RenderPhase for a single tick and then reads the pixels
 * back.
 */
#include "app/play/OffscreenGame.h"

#include <cmath>

#include "app/play/FirstCarWaiting.h"
#include "app/play/RenderPhase.h"
#include "engine/scene/World.h"

namespace app {

OffscreenGame::OffscreenGame(const GameStart& start)
    : world_(StartGame(start)),
      context_(std::make_unique<OffscreenContext>(start.display.width, start.display.height)),
      renderer_(std::make_unique<FrameRenderer>()) {}

float OffscreenGame::FrameTime() const {
    return FixedFrameTime(*world_);
}

void OffscreenGame::Run(double seconds) {
    // Rounds to the nearest whole frame: at 60 frames a second, 0.51 seconds is 30.6 frames, so 31
    // run.
    const auto frames = std::llround(seconds / FrameTime());
    for (long long i = 0; i < frames; ++i) {
        world_->Tick(FrameTime());
    }
}

bool OffscreenGame::RunUntilFirstCarWaits(double limitSeconds) {
    const auto frames = std::llround(limitSeconds / FrameTime());
    for (long long i = 0; i < frames; ++i) {
        if (FirstCarWaiting(*world_)) {
            return true;
        }
        world_->Tick(FrameTime());
    }
    // The last tick may have brought the car, so the condition is checked once more.
    return FirstCarWaiting(*world_);
}

RgbaImage OffscreenGame::Capture() {
    auto& phase = world_->System<RenderPhase>();
    phase.SetDraw([this] { renderer_->Draw(*world_, context_->Width(), context_->Height()); });
    world_->Tick(FrameTime());
    // Taken out again so that the ticks of Run draw nothing.
    phase.SetDraw(nullptr);
    glFinish();
    return {context_->Width(), context_->Height(), context_->ReadPixels()};
}

}  // namespace app
