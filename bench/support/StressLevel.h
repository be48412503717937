#pragma once

#include <cstddef>

#include "engine/level/LevelText.h"
#include "engine/math/Vec.h"
#include "engine/prefs/PreferenceStore.h"

namespace bench_support {

// The default station grown to many car slots, to show how the cost of a frame follows the size of a
// station. Every slot past the default's three is a copy of slot 2's pieces moved along the road by
// `SLOT_SPACING` per slot (the slot with its driver's waiting place, its entrance and exit paths, its
// purchase area), with a helper of its own (wheel and fuel helpers in turn) that starts and idles,
// as the default's do, where its purchase area lies: in a yard beside the stands it serves. The
// purchase areas follow the default's nine in the level's list, and so in the save: a save with every
// area bought opens every slot. A bought slot asks for its first car when the level starts, through a
// reaction to the start on the slot itself, which only an active (bought) slot lets run; buying it in
// play sends the car as slot 2's purchase does. The pools sized for three cars and nine areas grow
// with them.
struct StressLevel {
    static constexpr std::size_t DEFAULT_SLOTS = 3;
    static constexpr std::size_t DEFAULT_PURCHASE_AREAS = 9;
    static constexpr float SLOT_SPACING = 6;

    std::size_t slots = DEFAULT_SLOTS;
    engine::level::LevelText text;

    // The default level with `slots` car slots; throws std::invalid_argument below the default's three.
    static StressLevel Generate(std::size_t slots);

    // The default's nine, then a slot's and its helper's for every slot past the third.
    std::size_t PurchaseAreas() const;
    // Writes into `store`, before the level loads from it, a game that has bought every purchase area
    // and repaired a car: past the tutorial, whose one car would otherwise be sent to every slot.
    void SaveEverythingBought(engine::PreferenceStore& store) const;
    // Where the car of `slot` stops, in the world.
    static engine::Vec3 SlotPosition(std::size_t slot);
};

}  // namespace bench_support
