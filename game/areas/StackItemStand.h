#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/player/StackItem.h"
#include "game/player/StackItemType.h"
#include "game/services/InteractableItemBase.h"

namespace game {

// Slots on the ground that hold items of one type; slot i holds the i-th available item.
class StackItemStand : public InteractableItemBase {
public:
    StackItemType standItemType = StackItemType::OldWheel;
    std::vector<engine::Ref<engine::SceneObject>> stackItemSlots;
    std::vector<engine::Ref<StackItem>> standAvailableItems;

    int StandAvailableItemsCount() const { return static_cast<int>(standAvailableItems.size()); }
    int StackItemSlotsCount() const { return static_cast<int>(stackItemSlots.size()); }
    bool IsFull() const { return StandAvailableItemsCount() >= StackItemSlotsCount(); }
    // The last available item, or none.
    StackItem* LastStackItem() const;
    StackItemType StandItemType() const { return standItemType; }

    // Free slots.
    int GetRemainingJobTicksCount() const override {
        return StackItemSlotsCount() - StandAvailableItemsCount();
    }

    void AddStackItem(StackItem& stackItem) { standAvailableItems.emplace_back(&stackItem); }
    void RemoveLastStackItem();
    // The slot that the next item takes, or none when every slot is taken.
    engine::SceneNode* GetNextFreeItemSlot() const;
};

}  // namespace game
