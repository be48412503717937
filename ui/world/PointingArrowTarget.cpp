/*
 * Takes an arrow popup from the pool on the first frame, keeps it over this object every frame,
 * and shows or hides it on request.
 */
#include "ui/world/PointingArrowTarget.h"

#include "framework/pooling/PoolController.h"

namespace game {

void PointingArrowTarget::OnFirstFrame() {
    framework::PoolController* pool = framework::PoolController::Instance();
    engine::SceneObject* popup =
        pool != nullptr ? pool->GetPooledElement(framework::PooledObjectType::ArrowPopup) : nullptr;
    // Without a free popup the place stays unmarked.
    linkedPopup = popup != nullptr ? popup->Get<PointingArrowPopup>() : nullptr;
    if (linkedPopup) {
        // The flag is read only here, so a later ToggleAutoEnabled has no effect; a popup left
        // hidden stays linked for ToggleArrowPopup.
        popup->SetActive(isAutoEnabled);
    }
}

void PointingArrowTarget::OnFrame() {
    if (linkedPopup) {
        linkedPopup->SetPosition(Node().Position());
    }
}

void PointingArrowTarget::OnDisabled() {
    if (linkedPopup) {
        linkedPopup->Object().SetActive(false);
    }
}

void PointingArrowTarget::ToggleArrowPopup(bool value) {
    if (linkedPopup) {
        linkedPopup->Object().SetActive(value);
    }
}

}  // namespace game
