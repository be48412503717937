#pragma once

#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// Keeps its object turned towards the main camera, after the frame's ordinary updates.
class Billboard : public engine::Component {
public:
    // The scene's main camera, found on creation.
    engine::Ref<engine::Camera> targetCamera;
    // Turn only about the vertical axis.
    bool _ignoreY = false;
    // Face away from the camera instead of towards it.
    bool _revertForward = false;

protected:
    void OnCreate() override;
    void OnAfterFrame() override;
};

}  // namespace game
