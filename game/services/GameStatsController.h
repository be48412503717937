#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/callback/Event.h"
#include "framework/core/Singleton.h"
#include "game/services/GameStatType.h"
#include "game/services/ISaving.h"
#include "game/services/UpgradeData.h"
#include "game/services/UpgradeValueStorage.h"

namespace game {

// Owns the player's gold and the levels of the three stat upgrades: loads them on creation, saves
// them at every change and tells its subscribers.
class GameStatsController : public framework::Singleton<GameStatsController>, public ISaving {
public:
    inline static const std::string GOLD_COUNT_PREFS_KEY = "GoldCount";
    inline static const std::string STACK_CAPACITY_PREFS_KEY = "StackCapacity";
    inline static const std::string HELPER_SPEED_PREFS_KEY = "HelperSpeed";
    inline static const std::string HELPER_STACK_CAPACITY_PREFS_KEY = "HelperStackCapacity";

    struct StatsState {
        StatsState() = default;
        StatsState(int goldCount, int stackCapacityLevel, int helperSpeedLevel, int helperStackCapacityLevel)
            : goldCount(goldCount),
              stackCapacityLevel(stackCapacityLevel),
              helperSpeedLevel(helperSpeedLevel),
              helperStackCapacityLevel(helperStackCapacityLevel) {}

        int goldCount = 0;
        int stackCapacityLevel = 0;
        int helperSpeedLevel = 0;
        int helperStackCapacityLevel = 0;
    };

    using OnStatChangedEventHandler = engine::Event<int, UpgradeData>;

    UpgradeValueStorage* stackCapacityUpgradeValueStorage = nullptr;
    UpgradeValueStorage* helperSpeedUpgradeValueStorage = nullptr;
    UpgradeValueStorage* helperStackCapacityUpgradeValueStorage = nullptr;
    StatsState statsState;

    engine::Event<int> OnGoldCountChanged;
    OnStatChangedEventHandler OnStackCapacityValueChanged;
    OnStatChangedEventHandler OnHelperSpeedValueChanged;
    OnStatChangedEventHandler OnHelperStackCapacityValueChanged;

    const UpgradeValueStorage& CurrentStackCapacityUpgradeValueStorage() const;
    const UpgradeValueStorage& CurrentHelperSpeedUpgradeValueStorage() const;
    const UpgradeValueStorage& CurrentHelperStackCapacityUpgradeValueStorage() const;

    void LoadData() override;
    void SaveData() override;

    // Adds `delta` to the gold; refuses (changing nothing) when the gold would become negative or
    // leave the integer range. `cause` is what the play events say paid or took the gold ("reward",
    // "area", "upgrade").
    bool TryChangeGoldCount(int delta, std::string_view cause = "other");
    bool TryBuyStatUpgrade(GameStatType statType, int price);
    void ChangeStatValue(GameStatType statType);
    bool TryIncreaseStatLevel(GameStatType statType);
    bool CheckIsStatMaxed(GameStatType statType) const;
    // -1 for a value outside GameStatType.
    int GetStatLevel(GameStatType statType) const;
    int GetStatMaxLevel(GameStatType statType) const;

    // Announces the three stats and then the gold to every subscriber.
    void ForceReloadStatState();
    void ResetUpgradesLevel();
    void AddGoldTest();

protected:
    void OnCreate() override;

private:
    // Takes a wide delta so that the negated price of a purchase cannot overflow either.
    bool TryChangeGoldCountBy(std::int64_t delta, std::string_view cause);
    // The table of a stat; none for a value outside GameStatType.
    const UpgradeValueStorage* TableOf(GameStatType statType) const;
    // Brings values the game never writes (negative gold, levels outside their tables) back into
    // range, saying so in the log; the corrected values are saved with the next change.
    void CorrectLoadedState();
    void CorrectLoadedLevel(int& level, const std::string& key, const UpgradeValueStorage& table);
};

}  // namespace game
