/*
 * Keeps a stand stocked. Creation fills every slot at once; afterwards each hand-out passes
 * through RemoveFirstAvailableStackItem, which starts a refill routine unless
 * regenerationInProgress says one is running. The routine waits, creates an item at the origin and
 * sends it flying; the item joins the stand only on landing.
 */
#include "game/areas/RegenerativeItemGrabArea.h"

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"
#include "framework/core/Yield_Utilities.h"

namespace game {

namespace {

// The part of the interval spent flying: at 1 second, an item flies for 0.25 seconds. It must stay
// below 1 so that an item lands before the next one picks its slot.
constexpr float REGENERATION_FLIGHT_SHARE = 0.25f;

}  // namespace

void RegenerativeItemGrabArea::OnCreate() {
    PopulateAvailableStackItems();
}

void RegenerativeItemGrabArea::OnDisabled() {
    regenerationInProgress = false;
}

void RegenerativeItemGrabArea::PopulateAvailableStackItems() {
    if (linkedItemStand == nullptr) {
        return;
    }
    for (int i = 0; i < linkedItemStand->StackItemSlotsCount(); ++i) {
        // Each pass relies on the item added by the previous one to make the next slot come up.
        const engine::SceneNode* slot = linkedItemStand->GetNextFreeItemSlot();
        if (slot == nullptr) {
            return;
        }
        StackItem* item = CreateItem(slot->Position(), slot->Rotation(), *slot);
        if (item == nullptr) {
            return;
        }
        linkedItemStand->AddStackItem(*item);
    }
}

void RegenerativeItemGrabArea::RemoveFirstAvailableStackItem() {
    // The base removal goes first, so the refill's check for a full stand already sees the freed
    // slot.
    GrabItemActivityBase::RemoveFirstAvailableStackItem();
    if (!regenerationInProgress) {
        StartRoutine(RegenerateItemRoutine());
    }
}

StackItem* RegenerativeItemGrabArea::CreateItem(const engine::Vec3& position, const engine::Quat& rotation,
                                                const engine::SceneNode& slot) {
    if (stackItemTemplate == nullptr) {
        return nullptr;
    }
    engine::SceneNode* parent = stackItemsParent != nullptr ? &stackItemsParent->Node() : nullptr;
    engine::SceneObject& copy = World().Instantiate(*stackItemTemplate, position, rotation, parent);
    // Takes the slot's size, not the template's.
    copy.Node().SetLocalScale(slot.LocalScale());
    return copy.Get<StackItem>();
}

engine::Routine RegenerativeItemGrabArea::RegenerateItemRoutine() {
    // This check runs while the newest item is still in the air, so the loop may go round once
    // more after the last gap is filled and then leave through the null slot below.
    while (linkedItemStand != nullptr && !linkedItemStand->IsFull()) {
        regenerationInProgress = true;
        co_await framework::Yield_Utilities::Get(itemRegenerationInterval);
        // The slot is looked up after the wait, because the stand may have changed or gone
        // meanwhile.
        const engine::SceneNode* slot =
            linkedItemStand != nullptr ? linkedItemStand->GetNextFreeItemSlot() : nullptr;
        if (slot == nullptr) {
            break;
        }
        const engine::SceneNode& origin =
            itemRegenerationOrigin != nullptr ? itemRegenerationOrigin->Node() : Node();
        StackItem* item = CreateItem(origin.Position(), engine::Quat(1, 0, 0, 0), *slot);
        if (item == nullptr) {
            break;
        }
        const float flight = itemRegenerationInterval * REGENERATION_FLIGHT_SHARE;
        engine::TweenSequence::Create(World())
            .Append(engine::Tween::Move(item->Node(), slot->Position(), flight))
            .Join(engine::Tween::Rotate(item->Node(), slot->Euler(), flight))
            .WhenCompleted([stand = linkedItemStand, added = engine::Ref<StackItem>(item)] {
                if (stand != nullptr && added != nullptr) {
                    stand->AddStackItem(*added);
                }
            });
    }
    // Reached from the loop's end and from both breaks, so a later hand-out can start a new
    // refill.
    regenerationInProgress = false;
}

}  // namespace game
