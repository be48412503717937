/*
 * Overrides the bar's frame step, so it advances the fill itself, then turns towards the camera if
 * there is one.
 */
#include "ui/world/ProgressPopup.h"

#include "engine/scene/SceneObject.h"

namespace game {

void ProgressPopup::OnFrame() {
    EvaluateFillProgress();
    if (const engine::Camera* camera = mainCamera.Get()) {
        Node().LookAt(camera->Node().Position(), engine::Vec3(0, 1, 0));
    }
}

}  // namespace game
