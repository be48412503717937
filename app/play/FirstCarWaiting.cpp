/*
 * Tells whether a car's job popup is on show while the camera is following. FirstCarWaiting checks
 * the camera first, which spares the search while the camera is busy elsewhere, then walks the
 * scene from its roots until ShowsAJobPopup finds a match. It keeps no state, so the answer holds
 * for the moment of the call.
 */
#include "app/play/FirstCarWaiting.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/effects/ObjectFollow.h"
#include "ui/world/CameraController.h"
#include "ui/world/CarJobPopup.h"

namespace app {

namespace {

bool ShowsAJobPopup(const engine::SceneObject& object) {
    if (!object.IsActiveInScene()) {
        return false;
    }
    // An active popup can still be scaled down to nothing, so its own scale must be above 0 to
    // count as shown.
    if (const auto* popup = object.Get<game::CarJobPopup>();
        popup != nullptr && object.Node().LocalScale().x > 0) {
        return true;
    }
    for (const engine::SceneNode* child : object.Node().Children()) {
        if (ShowsAJobPopup(child->Object())) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool FirstCarWaiting(engine::World& world) {
    const auto* camera = world.FindFirstActive<game::CameraController>();
    if (camera == nullptr || !camera->objectFollow || !camera->objectFollow->IsEnabled()) {
        return false;
    }
    for (const engine::SceneObject* root : world.RootObjects()) {
        if (ShowsAJobPopup(*root)) {
            return true;
        }
    }
    return false;
}

}  // namespace app
