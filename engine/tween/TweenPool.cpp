#include "engine/tween/TweenPool.h"

namespace engine {

std::uint32_t TweenPool::Acquire() {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    records_[slot].state = TweenState::Running;
    return slot;
}

void TweenPool::Release(std::uint32_t slot) {
    TweenRecord& record = records_[slot];
    for (const TweenRecord::SequenceEntry& entry : record.entries) {
        Release(entry.slot);
    }
    record.Clear();
    freeSlots_.push_back(slot);
}

TweenRecord* TweenPool::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= records_.size()) {
        return nullptr;
    }
    TweenRecord& record = records_[slot];
    return record.generation == generation && record.state != TweenState::Free ? &record : nullptr;
}

}  // namespace engine
