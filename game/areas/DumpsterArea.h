#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/player/StackControllerBase.h"

namespace game {

// Throws the whole stack of whoever enters away, whatever it holds.
class DumpsterArea : public InteractableAreaBase<StackControllerBase> {
public:
    // Where thrown items fly to; this object's node when left empty.
    engine::Ref<engine::SceneObject> disposalEndPosition;

    void Interact(StackControllerBase& interactionTarget) override;
};

}  // namespace game
