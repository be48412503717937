#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/PlayerStackController.h"
#include "game/player/StackItem.h"

namespace game {

// Puts a car's damaged part on the player's stack, once, when the player steps in.
class RemoveCarPartArea : public InteractableAreaBase<PlayerStackController> {
public:
    engine::Ref<StackItem> oldPart;
    // Shows that the spot waits for the player; hidden once the part is off.
    engine::Ref<engine::SceneObject> targetMarker;

    void Interact(PlayerStackController& interactionTarget) override;
};

}  // namespace game
