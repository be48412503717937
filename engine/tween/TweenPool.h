#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenRecord.h"

namespace engine {

// Tween records by slot. A slot's generation grows each time it is freed, so a handle made for
// an earlier tween in the same slot no longer finds it. Records never move in memory, so a
// callback may start new tweens while the manager holds a reference to the running one.
class TweenPool {
public:
    std::uint32_t Acquire();
    // Frees the slot and, for a sequence, the slots of its entries.
    void Release(std::uint32_t slot);

    TweenRecord& At(std::uint32_t slot) { return records_[slot / CHUNK_SIZE][slot % CHUNK_SIZE]; }
    // The live record that the handle (slot, generation) names, or none.
    TweenRecord* Find(std::uint32_t slot, std::uint32_t generation);

private:
    // Records sit side by side in chunks that are never moved or freed while the pool lives; the
    // details of each chunk's records in a chunk of their own.
    static constexpr std::uint32_t CHUNK_SIZE = 256;

    void AddChunk();

    std::vector<std::unique_ptr<TweenRecord[]>> records_;
    std::vector<std::unique_ptr<TweenDetails[]>> details_;
    std::uint32_t size_ = 0;
    std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine
