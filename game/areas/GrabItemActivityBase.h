#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/scene/Ref.h"
#include "game/areas/InteractableAreaBase.h"
#include "game/areas/StackItemStand.h"
#include "game/player/StackControllerBase.h"

namespace game {

// A supply area: hands the items of its stand, last placed first, one every itemGrabInterval to the
// first character that entered, until anybody leaves.
class GrabItemActivityBase : public InteractableAreaBase<StackControllerBase> {
public:
    static constexpr float GRAB_START_DELAY = 0.15f;

    float itemGrabInterval = 0.25f;
    engine::Ref<StackItemStand> linkedItemStand;
    // The running hand-out routine; empty while the area is idle.
    engine::RoutineHandle getItemsTask;

    // The stand's last available item (it stays on the stand); false when the stand is empty.
    bool TryGetAvailableStackItem(StackItem*& stackItem) const;
    // Takes the item just handed out off the stand.
    virtual void RemoveFirstAvailableStackItem();

    void Interact(StackControllerBase& interactionTarget) override;
    void StopInteraction(StackControllerBase& interactionTarget) override;

private:
    engine::Routine GetItemsRoutine(engine::Ref<StackControllerBase> target, float startDelay);
};

}  // namespace game
