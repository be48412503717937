#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/PlayerStackController.h"
#include "game/player/StackItemType.h"

namespace game {

// Takes a new part of its type off the player's stack onto the car, once, when the player steps in.
class InstallCarPartArea : public InteractableAreaBase<PlayerStackController> {
public:
    static constexpr float INSTALL_DURATION = 0.25f;

    // The car node the new part becomes a child of.
    engine::Ref<engine::SceneObject> partInstallParent;
    // The position, rotation and scale the new part takes.
    engine::Ref<engine::SceneObject> partInstallTarget;
    StackItemType installedItemType = StackItemType::NewWheel;
    engine::Ref<engine::SceneObject> targetMarker;

    void Interact(PlayerStackController& interactionTarget) override;
};

}  // namespace game
