/*
 * Treats the available items as a stack, last in first out, whose size is also the index of the
 * next free slot: 2 items make slot 2 next.
 */
#include "game/areas/StackItemStand.h"

namespace game {

StackItem* StackItemStand::LastStackItem() const {
    return standAvailableItems.empty() ? nullptr : standAvailableItems.back().Get();
}

void StackItemStand::RemoveLastStackItem() {
    if (!standAvailableItems.empty()) {
        standAvailableItems.pop_back();
    }
}

engine::SceneNode* StackItemStand::GetNextFreeItemSlot() const {
    const auto index = standAvailableItems.size();
    // An empty slot reference also gives none, even if later slots are free.
    if (index >= stackItemSlots.size() || stackItemSlots[index] == nullptr) {
        return nullptr;
    }
    return &stackItemSlots[index]->Node();
}

}  // namespace game
