/*
 * Holds the player's gold and the levels of three upgradable stats, loads and saves them, and
 * tells subscribers about changes. A level is a row index into that stat's table, and the row's
 * value is what the events deliver. Loading corrects values that do not fit, so later code can use
 * a level as an index. A purchase runs in a fixed order: check for the last level, take the gold,
 * raise the level, resend the stats, save. Late subscribers call ForceReloadStatState to receive
 * the current values.
 */
#include "game/services/GameStatsController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "game/services/PlayEvents.h"
#include "game/services/PrefsWrapper.h"
#include "game/services/SavedInt.h"

namespace game {

namespace {

constexpr int TEST_GOLD = 50;

// A table that is not set reads as one without rows.
const UpgradeValueStorage& OrEmpty(const UpgradeValueStorage* table) {
    // Static, so the returned reference stays valid after the call; all unset tables share this
    // one object.
    static const UpgradeValueStorage EMPTY;
    return table != nullptr ? *table : EMPTY;
}

// The level of a stat inside a (const or mutable) state; none for a value outside GameStatType.
template <class State>
auto* LevelIn(State& state, GameStatType statType) {
    using Pointer = decltype(&state.stackCapacityLevel);
    // Follows the constness of the state: const readers get a const int*, while
    // TryIncreaseStatLevel gets an int* it can write through.
    switch (statType) {
        case GameStatType::StackCapacity:
            return &state.stackCapacityLevel;
        case GameStatType::HelperSpeed:
            return &state.helperSpeedLevel;
        case GameStatType::HelperStackCapacity:
            return &state.helperStackCapacityLevel;
    }
    // The null is typed because every return in a function with a deduced return type must yield
    // the same type.
    return Pointer{nullptr};
}

}  // namespace

void GameStatsController::OnCreate() {
    Singleton::OnCreate();
    // The tables have to be set by now. An unset one counts as having no rows, and a saved level
    // of 3 would be corrected to 0.
    LoadData();
}

const UpgradeValueStorage& GameStatsController::CurrentStackCapacityUpgradeValueStorage() const {
    return OrEmpty(stackCapacityUpgradeValueStorage);
}

const UpgradeValueStorage& GameStatsController::CurrentHelperSpeedUpgradeValueStorage() const {
    return OrEmpty(helperSpeedUpgradeValueStorage);
}

const UpgradeValueStorage& GameStatsController::CurrentHelperStackCapacityUpgradeValueStorage() const {
    return OrEmpty(helperStackCapacityUpgradeValueStorage);
}

void GameStatsController::LoadData() {
    statsState =
        StatsState(SavedInt::Read(GOLD_COUNT_PREFS_KEY), SavedInt::Read(STACK_CAPACITY_PREFS_KEY),
                   SavedInt::Read(HELPER_SPEED_PREFS_KEY), SavedInt::Read(HELPER_STACK_CAPACITY_PREFS_KEY));
    // Changes the state in memory only; the stored values stay as they are until the next
    // SaveData.
    CorrectLoadedState();
}

void GameStatsController::CorrectLoadedState() {
    if (statsState.goldCount < 0) {
        engine::Log::Error("Save: gold " + std::to_string(statsState.goldCount) + " under \"" +
                           GOLD_COUNT_PREFS_KEY + "\" is negative; starting with 0 gold");
        statsState.goldCount = 0;
    }
    CorrectLoadedLevel(statsState.stackCapacityLevel, STACK_CAPACITY_PREFS_KEY,
                       CurrentStackCapacityUpgradeValueStorage());
    CorrectLoadedLevel(statsState.helperSpeedLevel, HELPER_SPEED_PREFS_KEY,
                       CurrentHelperSpeedUpgradeValueStorage());
    CorrectLoadedLevel(statsState.helperStackCapacityLevel, HELPER_STACK_CAPACITY_PREFS_KEY,
                       CurrentHelperStackCapacityUpgradeValueStorage());
}

void GameStatsController::CorrectLoadedLevel(int& level, const std::string& key,
                                             const UpgradeValueStorage& table) {
    // The outer max keeps level 0 acceptable for a table without rows, where the count minus one
    // would be -1.
    const int lastLevel = std::max(table.ElementCount() - 1, 0);
    if (level >= 0 && level <= lastLevel) {
        return;
    }
    // With 5 rows the last level is 4, so a saved 7 becomes 4 and a saved -2 becomes 0.
    const int corrected = std::clamp(level, 0, lastLevel);
    engine::Log::Error("Save: level " + std::to_string(level) + " under \"" + key +
                       "\" lies outside its table of " + std::to_string(table.ElementCount()) +
                       " rows; using level " + std::to_string(corrected));
    level = corrected;
}

// Writes all four values whichever one changed, so the stored set matches the state after each
// call.
void GameStatsController::SaveData() {
    PrefsWrapper::SetInt(GOLD_COUNT_PREFS_KEY, statsState.goldCount);
    PrefsWrapper::SetInt(STACK_CAPACITY_PREFS_KEY, statsState.stackCapacityLevel);
    PrefsWrapper::SetInt(HELPER_SPEED_PREFS_KEY, statsState.helperSpeedLevel);
    PrefsWrapper::SetInt(HELPER_STACK_CAPACITY_PREFS_KEY, statsState.helperStackCapacityLevel);
}

bool GameStatsController::TryChangeGoldCount(int delta, std::string_view cause) {
    return TryChangeGoldCountBy(delta, cause);
}

bool GameStatsController::TryChangeGoldCountBy(std::int64_t delta, std::string_view cause) {
    // Wide arithmetic: a saved gold near the integer limit must not wrap into a negative count.
    const std::int64_t newGoldCount = statsState.goldCount + delta;
    // Refuses the change as a whole instead of clamping it: 30 gold and a delta of -50 would give
    // -20, so the count stays 30, with no event and no save.
    if (newGoldCount < 0 || newGoldCount > std::numeric_limits<int>::max()) {
        return false;
    }
    const int oldGoldCount = statsState.goldCount;
    // Set before the events go out, so a listener that reads the state back already finds the new
    // count.
    statsState.goldCount = static_cast<int>(newGoldCount);
    PlayEvents::Of(World()).Raise("gold_changed",
                                  {{"old", oldGoldCount}, {"new", statsState.goldCount}, {"cause", cause}});
    OnGoldCountChanged.Invoke(statsState.goldCount);
    SaveData();
    return true;
}

bool GameStatsController::TryBuyStatUpgrade(GameStatType statType, int price) {
    // Comes before the payment, so a stat at its last level costs nothing. A value outside
    // GameStatType gives -1 on both sides and is turned away here as well.
    if (GetStatLevel(statType) == GetStatMaxLevel(statType)) {
        return false;
    }
    // Widened before the minus sign, since the lowest int has no positive counterpart in int. This
    // is also why the 64-bit variant is called directly.
    if (!TryChangeGoldCountBy(-static_cast<std::int64_t>(price), "upgrade")) {
        return false;
    }
    // The payment has already been saved with the old level; this call saves again once the level
    // has gone up.
    ChangeStatValue(statType);
    // Named as the upgrade panel shows it: Lvl.1 before the first upgrade.
    PlayEvents::Of(World()).Raise(
        "upgrade_bought",
        {{"stat", GameStatTypeName(statType)}, {"level", GetStatLevel(statType) + 1}, {"price", price}});
    return true;
}

void GameStatsController::ChangeStatValue(GameStatType statType) {
    if (TryIncreaseStatLevel(statType)) {
        // Resends before saving, so the new capacity or speed reaches its users within the
        // purchase call.
        ForceReloadStatState();
        SaveData();
    }
}

bool GameStatsController::TryIncreaseStatLevel(GameStatType statType) {
    int* level = LevelIn(statsState, statType);
    if (level == nullptr) {
        return false;
    }
    // TableOf covers the same three stats as LevelIn, so a level that was found has a table too.
    // With 5 rows, level 3 rises to 4 and level 4 stays.
    if (*level + 1 < TableOf(statType)->ElementCount()) {
        *level += 1;
    }
    // Reports that the stat is known, not that its level moved; false is kept for a value outside
    // the enum.
    return true;
}

bool GameStatsController::CheckIsStatMaxed(GameStatType statType) const {
    return GetStatLevel(statType) == GetStatMaxLevel(statType);
}

int GameStatsController::GetStatLevel(GameStatType statType) const {
    const int* level = LevelIn(statsState, statType);
    // No real level is negative once loaded, so -1 marks an unknown stat.
    return level != nullptr ? *level : -1;
}

int GameStatsController::GetStatMaxLevel(GameStatType statType) const {
    const UpgradeValueStorage* table = TableOf(statType);
    // Levels count from 0, so a table of 5 rows has 4 as its highest level.
    return table != nullptr ? table->ElementCount() - 1 : -1;
}

// Sends all three stats and the gold even when one changed, so handlers must cope with receiving a
// value they already have. It alters no state itself.
void GameStatsController::ForceReloadStatState() {
    OnStackCapacityValueChanged.Invoke(
        statsState.stackCapacityLevel,
        CurrentStackCapacityUpgradeValueStorage().GetValue(statsState.stackCapacityLevel));
    OnHelperSpeedValueChanged.Invoke(
        statsState.helperSpeedLevel,
        CurrentHelperSpeedUpgradeValueStorage().GetValue(statsState.helperSpeedLevel));
    OnHelperStackCapacityValueChanged.Invoke(
        statsState.helperStackCapacityLevel,
        CurrentHelperStackCapacityUpgradeValueStorage().GetValue(statsState.helperStackCapacityLevel));
    OnGoldCountChanged.Invoke(statsState.goldCount);
}

void GameStatsController::ResetUpgradesLevel() {
    // Clears the gold along with the three levels. No event is raised here; ForceReloadStatState
    // is what passes the values on to subscribers.
    statsState = StatsState(0, 0, 0, 0);
    SaveData();
}

void GameStatsController::AddGoldTest() {
    // Takes the normal path, so the 50 gold also raise the events and are saved.
    TryChangeGoldCount(TEST_GOLD, "test");
}

const UpgradeValueStorage* GameStatsController::TableOf(GameStatType statType) const {
    switch (statType) {
        case GameStatType::StackCapacity:
            return &CurrentStackCapacityUpgradeValueStorage();
        case GameStatType::HelperSpeed:
            return &CurrentHelperSpeedUpgradeValueStorage();
        case GameStatType::HelperStackCapacity:
            return &CurrentHelperStackCapacityUpgradeValueStorage();
    }
    // Null stands only for a value outside the enum; a known stat with an unset table gets the
    // shared empty one.
    return nullptr;
}

}  // namespace game
