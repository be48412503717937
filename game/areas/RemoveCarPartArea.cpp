#include "game/areas/RemoveCarPartArea.h"

#include "game/services/VibrationController.h"

namespace game {

void RemoveCarPartArea::Interact(PlayerStackController& interactionTarget) {
    if (!isInteractable || oldPart == nullptr || !interactionTarget.TryRegisterStackedItem(*oldPart)) {
        return;
    }
    // Completion is reported with the part already on the stack's list, before the marker goes.
    InteractableAreaBase::Interact(interactionTarget);
    isInteractable = false;
    if (targetMarker != nullptr) {
        targetMarker->SetActive(false);
    }
    if (VibrationController* vibration = VibrationController::Instance()) {
        vibration->VibrateMedium();
    }
}

}  // namespace game
