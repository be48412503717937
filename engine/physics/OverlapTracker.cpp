/*
 * Compares the overlaps of one step with those of the step before. Add packs two registration ids
 * into a 64-bit key, and Finish sorts the new pairs and looks up each list's pairs in the other.
 * previous_ stays sorted by key between steps, which the binary search needs.
 */
#include "engine/physics/OverlapTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

namespace {

std::uint32_t FirstId(std::uint64_t key) {
    return static_cast<std::uint32_t>(key >> 32);
}
std::uint32_t SecondId(std::uint64_t key) {
    return static_cast<std::uint32_t>(key);
}

}  // namespace

void OverlapTracker::Add(Collider& first, Collider& second, bool trigger) {
    // The lower id goes first, so that a pair found either way round has one key.
    Collider* low = &first;
    Collider* high = &second;
    if (low->PhysicsId() > high->PhysicsId()) {
        std::swap(low, high);
    }
    // Ids 3 and 7 give (3 << 32) | 7 whichever collider was passed first; FirstId and SecondId
    // unpack them.
    const std::uint64_t key = (static_cast<std::uint64_t>(low->PhysicsId()) << 32) | high->PhysicsId();
    current_.push_back({key, low, high, trigger});
}

OverlapEvent OverlapTracker::MakeEvent(const Pair& pair, bool begins) {
    using Kind = OverlapEvent::Kind;
    const Kind kind = pair.trigger ? (begins ? Kind::TriggerEnter : Kind::TriggerLeave)
                                   : (begins ? Kind::ContactBegin : Kind::ContactEnd);
    // The ids come from the key, not from the colliders, so the event carries the registrations
    // that held when the pair was added.
    return {kind, Ref<Collider>(pair.first), Ref<Collider>(pair.second), FirstId(pair.key),
            SecondId(pair.key)};
}

void OverlapTracker::Finish(std::vector<OverlapEvent>& events) {
    auto byKey = [](const Pair& a, const Pair& b) { return a.key < b.key; };
    std::sort(current_.begin(), current_.end(), byKey);
    // A pair whose trigger flag changed ends as one kind and begins as the other.
    auto same = [](const Pair& a, const Pair& b) { return a.key == b.key && a.trigger == b.trigger; };
    auto contains = [&](const std::vector<Pair>& list, const Pair& pair) {
        const auto it = std::lower_bound(list.begin(), list.end(), pair, byKey);
        return it != list.end() && same(*it, pair);
    };
    // Ends come before begins, so a pair turning from contact to trigger reports ContactEnd ahead
    // of TriggerEnter.
    for (const Pair& pair : previous_) {
        if (!contains(current_, pair)) {
            events.push_back(MakeEvent(pair, false));
        }
    }
    for (const Pair& pair : current_) {
        if (!contains(previous_, pair)) {
            events.push_back(MakeEvent(pair, true));
        }
    }
    std::swap(previous_, current_);
    current_.clear();
}

// Keeps previous_ free of pointers to an unregistered collider, from which Finish would otherwise
// build refs. Erasing preserves the sorted order.
void OverlapTracker::Forget(std::uint32_t colliderId) {
    std::erase_if(previous_, [colliderId](const Pair& pair) {
        return FirstId(pair.key) == colliderId || SecondId(pair.key) == colliderId;
    });
}

}  // namespace engine
