/*
 * Moves one matching part from the player's stack to the car, flies it into place and closes the
 * area for good.
 */
#include "game/areas/InstallCarPartArea.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "game/services/VibrationController.h"

namespace game {

void InstallCarPartArea::Interact(PlayerStackController& interactionTarget) {
    StackItem* part = nullptr;
    // Retrieval is tested last because it takes the part off the stack; a closed area or a missing
    // target must not cost the player a part.
    if (!isInteractable || partInstallTarget == nullptr ||
        !interactionTarget.TryRetrieveStackedItem(installedItemType, part)) {
        return;
    }
    engine::SceneNode& partNode = part->Node();
    partNode.SetParent(partInstallParent != nullptr ? &partInstallParent->Node() : nullptr);
    const engine::SceneNode& target = partInstallTarget->Node();
    engine::TweenSequence::Create(World())
        .Append(engine::Tween::Move(partNode, target.Position(), INSTALL_DURATION))
        .Join(engine::Tween::Rotate(partNode, target.Euler(), INSTALL_DURATION))
        .Join(engine::Tween::Scale(partNode, target.LocalScale(), INSTALL_DURATION));
    // The marker goes first, then completion is reported.
    isInteractable = false;
    if (targetMarker != nullptr) {
        targetMarker->SetActive(false);
    }
    // Completion is raised as the 0.25 second flight starts, not when it lands, and listeners
    // already find isInteractable cleared.
    InteractableAreaBase::Interact(interactionTarget);
    if (VibrationController* vibration = VibrationController::Instance()) {
        vibration->VibrateMedium();
    }
}

}  // namespace game
