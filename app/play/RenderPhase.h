#pragma once

#include <functional>

#include "engine/scene/WorldSystem.h"

namespace engine {
class World;
}

namespace app {

// The world's render phase (after the after-update hooks, before the end-of-frame routines): calls
// whatever draws the frame, if anything does.
class RenderPhase : public engine::WorldSystem {
public:
    explicit RenderPhase(engine::World&) {}

    engine::WorldPhase Phase() const override { return engine::WorldPhase::Render; }
    void Run(float) override {
        if (draw_) {
            draw_();
        }
    }
    void SetDraw(std::function<void()> draw) { draw_ = std::move(draw); }

private:
    std::function<void()> draw_;
};

}  // namespace app
