#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/OverlapEvent.h"

namespace engine {

class Collider;

// Remembers which collider pairs overlapped at the last step and turns this step's overlaps into
// begin and end events.
class OverlapTracker {
public:
    // Starts collecting this step's overlaps.
    void Begin() { current_.clear(); }
    void Add(Collider& first, Collider& second, bool trigger);
    // Appends the ends of overlaps that stopped, then the begins of new ones, and keeps this step's
    // overlaps for the next comparison.
    void Finish(std::vector<OverlapEvent>& events);
    // Drops every remembered pair of a collider without an event (it was disabled or deactivated).
    void Forget(std::uint32_t colliderId);

private:
    struct Pair {
        std::uint64_t key = 0;
        Collider* first = nullptr;
        Collider* second = nullptr;
        bool trigger = false;
    };
    static OverlapEvent MakeEvent(const Pair& pair, bool begins);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
};

}  // namespace engine
