#pragma once

#include <string>

#include "engine/level/types/LevelCallbackList.h"
#include "engine/scene/Component.h"
#include "game/services/GameStatType.h"
#include "ui/screen/UpgradeButtonVisualElements.h"

namespace engine {
class Button;
}

namespace game {

// A button of the upgrade panel: shows the level and price of one stat and buys its next level.
class UpgradeButton : public engine::Component {
public:
    static constexpr float MAX_LEVEL_PRICE = -1;

    GameStatType linkedStat = GameStatType::StackCapacity;
    UpgradeButtonVisualElements visualElements;
    std::string statName;
    float inactiveAlphaValue = 0.85f;
    engine::Button* button = nullptr;
    int currentUpgradeGoldCost = 0;
    bool isMaxLevel = false;
    // Called each time a click buys the next level.
    engine::types::LevelCallbackList OnUpgradeBought;

    int CurrentUpgradeGoldCost() const { return currentUpgradeGoldCost; }

    // Shows the stat at `levelIndex` with the price of its next level (-1 at the last level).
    void UpdateState(int levelIndex, float upgradePrice);
    // Dims the button and stops clicks unless the gold pays for the next level. An inactive button
    // keeps its last look.
    void UpdateButtonClickability(int currentGoldCount);

protected:
    void OnCreate() override;

private:
    void OnClicked();
};

}  // namespace game
