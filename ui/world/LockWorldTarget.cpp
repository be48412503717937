/*
 * Borrows a lock icon from the pool on the first frame, then moves it to this object's position
 * every frame and switches it on and off with the object.
 */
#include "ui/world/LockWorldTarget.h"

#include "engine/scene/SceneObject.h"
#include "framework/pooling/PoolController.h"

namespace game {

void LockWorldTarget::OnFirstFrame() {
    framework::PoolController* pool = framework::PoolController::Instance();
    if (pool == nullptr) {
        return;
    }
    engine::SceneObject* popup = pool->GetPooledElement(framework::PooledObjectType::LockPopup);
    if (popup == nullptr) {
        return;
    }
    linkedLockPopup = popup->Get<LockPopup>();
    if (linkedLockPopup == nullptr) {
        // Not a lock icon after all: give it straight back.
        popup->SetActive(false);
    }
}

void LockWorldTarget::OnFrame() {
    if (LockPopup* popup = linkedLockPopup.Get()) {
        popup->SetPosition(Node().Position());
    }
}

// An enabling that comes before the first frame finds no icon linked and changes nothing; a later
// one switches the same icon back on.
void LockWorldTarget::OnEnabled() {
    ToggleLinkedPopup(true);
}

void LockWorldTarget::OnDisabled() {
    ToggleLinkedPopup(false);
}

void LockWorldTarget::ToggleLinkedPopup(bool active) {
    if (LockPopup* popup = linkedLockPopup.Get()) {
        popup->Object().SetActive(active);
    }
}

}  // namespace game
