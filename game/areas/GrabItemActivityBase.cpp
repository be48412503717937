/*
 * Hands items from a stand to a visitor through one routine that lives from the first entry to the
 * next exit. Interact starts it and StopInteraction ends it, with getItemsTask as the shared sign
 * that it is running. Each step peeks at the stand's last item, offers it to the target, and takes
 * it off the stand only once accepted.
 */
#include "game/areas/GrabItemActivityBase.h"

#include "framework/core/Yield_Utilities.h"

namespace game {

bool GrabItemActivityBase::TryGetAvailableStackItem(StackItem*& stackItem) const {
    stackItem = linkedItemStand != nullptr ? linkedItemStand->LastStackItem() : nullptr;
    return stackItem != nullptr;
}

void GrabItemActivityBase::RemoveFirstAvailableStackItem() {
    if (linkedItemStand != nullptr) {
        linkedItemStand->RemoveLastStackItem();
    }
}

void GrabItemActivityBase::Interact(StackControllerBase& interactionTarget) {
    if (getItemsTask) {
        return;
    }
    getItemsTask = StartRoutine(GetItemsRoutine(&interactionTarget, GRAB_START_DELAY));
}

void GrabItemActivityBase::StopInteraction(StackControllerBase& interactionTarget) {
    // Whoever leaves stops the service, even one it did not serve.
    if (getItemsTask) {
        StopRoutine(getItemsTask);
        // Without this reset, the guard in Interact would turn away every later visitor.
        getItemsTask = {};
    }
    InteractableAreaBase::StopInteraction(interactionTarget);
}

engine::Routine GrabItemActivityBase::GetItemsRoutine(engine::Ref<StackControllerBase> target,
                                                      float startDelay) {
    if (startDelay != 0) {
        co_await framework::Yield_Utilities::Get(startDelay);
    }
    while (true) {
        // A full stack, an empty stand or a refusing player only make this step give nothing.
        StackItem* item = nullptr;
        // The order matters: a refused item has not left the stand yet, so nothing is lost.
        if (target != nullptr && TryGetAvailableStackItem(item) && target->TryRegisterStackedItem(*item)) {
            RemoveFirstAvailableStackItem();
            // The qualified call raises the completion event once per item; this class's own
            // Interact would just return, as the task is running.
            InteractableAreaBase::Interact(*target);
            target->TryVibrate();
        }
        co_await framework::Yield_Utilities::Get(itemGrabInterval);
    }
}

}  // namespace game
