/*
 * Moves items one at a time from a character's stack to the linked stand, in a routine that
 * entering starts and leaving stops. Each pass finds a free slot, takes a matching item off the
 * stack and hands both to a tween, which adds the item to the stand on landing.
 */
#include "game/areas/DepositItemArea.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "framework/core/Yield_Utilities.h"

namespace game {

namespace {

// With the default interval of 0.5 an item lands after 0.25, before the next pass asks for a free
// slot; a share above 1 would let that pass run while the item is still uncounted.
constexpr float DEPOSIT_FLIGHT_SHARE = 0.5f;

}  // namespace

void DepositItemArea::Interact(StackControllerBase& interactionTarget) {
    if (depositItemTask) {
        return;
    }
    depositItemTask = StartRoutine(DepositItemsRoutine(&interactionTarget));
    InteractableAreaBase::Interact(interactionTarget);
}

void DepositItemArea::StopInteraction(StackControllerBase& interactionTarget) {
    if (depositItemTask) {
        StopRoutine(depositItemTask);
        depositItemTask = {};
    }
    InteractableAreaBase::StopInteraction(interactionTarget);
}

engine::Routine DepositItemArea::DepositItemsRoutine(engine::Ref<StackControllerBase> target) {
    while (linkedItemStand != nullptr && !linkedItemStand->IsFull()) {
        const engine::SceneNode* slot = linkedItemStand->GetNextFreeItemSlot();
        StackItem* item = nullptr;
        // The slot is tested before the stack is touched, so no item is taken off without a place
        // to go.
        if (slot == nullptr || target == nullptr ||
            !target->TryRetrieveStackedItem(linkedItemStand->StandItemType(), item)) {
            co_return;
        }
        PlaceOnStand(*item, *slot);
        target->TryVibrate();
        co_await framework::Yield_Utilities::Get(itemDepositInterval);
    }
}

void DepositItemArea::PlaceOnStand(StackItem& item, const engine::SceneNode& slot) {
    item.Node().SetParent(&linkedItemStand->Node());
    const float flight = itemDepositInterval * DEPOSIT_FLIGHT_SHARE;
    engine::TweenSequence::Create(World())
        .Append(engine::Tween::Move(item.Node(), slot.Position(), flight))
        .Join(engine::Tween::Rotate(item.Node(), slot.Euler(), flight))
        .WhenCompleted([stand = linkedItemStand, placed = engine::Ref<StackItem>(&item)] {
            // Checked on landing, as the stand or the item may have gone during the flight.
            if (stand != nullptr && placed != nullptr) {
                stand->AddStackItem(*placed);
            }
        });
}

}  // namespace game
