#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/areas/StackItemStand.h"
#include "game/player/StackControllerBase.h"

namespace game {

// Unloads the stand's type of item from the entering character onto the stand: the first at once,
// then one every itemDepositInterval, topmost first. The routine is remembered until some body
// leaves, even after it ended by itself, so a new deposit needs a leave and a new entry.
class DepositItemArea : public InteractableAreaBase<StackControllerBase> {
public:
    engine::Ref<StackItemStand> linkedItemStand;
    float itemDepositInterval = 0.5f;
    engine::RoutineHandle depositItemTask;

    void Interact(StackControllerBase& interactionTarget) override;
    void StopInteraction(StackControllerBase& interactionTarget) override;

private:
    engine::Routine DepositItemsRoutine(engine::Ref<StackControllerBase> target);
    // Flies the item to the slot; it counts on the stand once it lands.
    void PlaceOnStand(StackItem& item, const engine::SceneNode& slot);
};

}  // namespace game
