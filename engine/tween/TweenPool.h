#pragma once

#include <cstdint>
#include <deque>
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

    TweenRecord& At(std::uint32_t slot) { return records_[slot]; }
    // The live record that the handle (slot, generation) names, or none.
    TweenRecord* Find(std::uint32_t slot, std::uint32_t generation);

private:
    std::deque<TweenRecord> records_;
    std::vector<std::uint32_t> freeSlots_;
};

}  // namespace engine
