#pragma once

#include <initializer_list>

#include "engine/prefs/PreferenceStore.h"
#include "game/flow/LevelProgressController.h"
#include "tests/support/StationArea.h"

namespace testing_support {

// Writes into a store, before the level loads from it, the area's status as the progression saves it
// (0 hidden, 1 shown, 2 bought).
inline void SaveAreaStatus(engine::PreferenceStore& store, StationArea area, int status) {
    store.SetInt(game::LevelProgressController::AreaStatusKey(Index(area)), status);
}

// Writes that these areas of the default station are bought: their targets stand from the first
// frame, as in a game that has come that far.
inline void SaveBoughtAreas(engine::PreferenceStore& store, std::initializer_list<StationArea> areas) {
    for (const StationArea area : areas) {
        SaveAreaStatus(store, area, game::LevelProgressController::AREA_STATUS_UNLOCKED);
    }
}

}  // namespace testing_support
