#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneNode.h"
#include "framework/core/Singleton.h"
#include "framework/effects/ObjectFollow.h"
#include "game/services/ICameraPreview.h"

namespace game {

// The camera rig: it follows the player through its follow component, and on request leaves the
// player to show a viewpoint of the level and comes back, with the player's input off meanwhile.
class CameraController : public framework::Singleton<CameraController>, public ICameraPreview {
public:
    // The follow component on the same object, found on creation.
    engine::Ref<framework::ObjectFollow> objectFollow;

    // Following and input go off at the call; after `startDelay` the camera glides to the target's
    // pose (read now) over `transitionDuration`, holds for `returnDelay` and glides back to the pose
    // it had at the call, then following and input come back. Previews may overlap: each one
    // returns to the pose it found and switches following and input back on when it ends.
    void PreviewPosition(engine::SceneNode& target, float returnDelay, float transitionDuration,
                         float startDelay) override;

protected:
    void OnCreate() override;
};

}  // namespace game
