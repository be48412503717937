#pragma once

#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"

namespace game {

// The camera rig's previews as the progression sees them: glide to a viewpoint, hold, glide back,
// with the player's input off meanwhile.
class ICameraPreview {
public:
    virtual ~ICameraPreview() = default;

    virtual void PreviewPosition(engine::SceneNode& target, float returnDelay, float transitionDuration,
                                 float startDelay) = 0;

    // The scene's camera rig, or none.
    static ICameraPreview* Find() {
        return engine::World::HasCurrent() ? engine::World::Current().FindFirstActive<ICameraPreview>()
                                           : nullptr;
    }
};

}  // namespace game
