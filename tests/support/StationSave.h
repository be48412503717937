#pragma once

#include <cstddef>
#include <initializer_list>

#include "engine/prefs/PreferenceStore.h"
#include "game/flow/LevelProgressController.h"

namespace testing_support {

// The purchase areas of the default station, numbered by their place in its save.
enum class StationArea : std::size_t {
    WheelStand,
    FuelStation,
    CarSlotOne,
    WheelHelper,
    MirrorStand,
    SpoilerStand,
    DoorStand,
    CarSlotTwo,
    FuelHelper,
};

// Writes into a store, before the level loads from it, that these areas of the default station are
// bought: their targets stand from the first frame, as in a game that has come that far.
inline void SaveBoughtAreas(engine::PreferenceStore& store, std::initializer_list<StationArea> areas) {
    for (const StationArea area : areas) {
        store.SetInt(game::LevelProgressController::AreaStatusKey(static_cast<std::size_t>(area)),
                     game::LevelProgressController::AREA_STATUS_UNLOCKED);
    }
}

}  // namespace testing_support
