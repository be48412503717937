#pragma once

#include <cstdint>

#include "app/play/CanvasRenderer.h"
#include "app/play/PictureStyles.h"
#include "app/play/SceneRenderer.h"
#include "app/play/TextCache.h"

namespace engine {
class World;
}

namespace app {

// One frame as the player sees it: the scene through the main camera, the canvases on top, and a
// short flash in the top-left corner after each haptic pulse. Needs a current GL context.
class FrameRenderer {
public:
    FrameRenderer();

    void Draw(engine::World& world, int width, int height);

private:
    void DrawPulseMarker(engine::World& world, int height);

    TextCache texts_;
    TextCache icons_;
    PictureStyles styles_;
    SceneRenderer scene_;
    CanvasRenderer canvas_;
    std::uint64_t pulsesSeen_ = 0;
    double markerUntil_ = -1;
};

}  // namespace app
