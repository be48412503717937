/*
 * Hands out slots, taking the most recently freed one before growing into unused ones. Chunks are
 * only appended and have a fixed size, so a slot number leads straight to its record and addresses
 * stay valid.
 */
#include "engine/tween/TweenPool.h"

namespace engine {

std::uint32_t TweenPool::Acquire() {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        // A multiple of CHUNK_SIZE, such as 0 or 256, means the existing chunks are used up.
        if (size_ % CHUNK_SIZE == 0) {
            AddChunk();
        }
        slot = size_++;
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    At(slot).state = TweenState::Running;
    return slot;
}

void TweenPool::AddChunk() {
    records_.push_back(std::make_unique<TweenRecord[]>(CHUNK_SIZE));
    details_.push_back(std::make_unique<TweenDetails[]>(CHUNK_SIZE));
    for (std::uint32_t i = 0; i < CHUNK_SIZE; ++i) {
        TweenRecord& record = records_.back()[i];
        record.slot = size_ + i;
        record.details = &details_.back()[i];
    }
}

void TweenPool::Release(std::uint32_t slot) {
    TweenRecord& record = At(slot);
    // Must come before Clear, which empties this list.
    for (const TweenRecord::SequenceEntry& entry : record.details->entries) {
        Release(entry.slot);
    }
    record.Clear();
    freeSlots_.push_back(slot);
}

TweenRecord* TweenPool::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= size_) {
        return nullptr;
    }
    TweenRecord& record = At(slot);
    return record.generation == generation && record.state != TweenState::Free ? &record : nullptr;
}

}  // namespace engine
