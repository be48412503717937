/*
 * Connects one upgrade button to the stats: a click tries to buy linkedStat at the stored price,
 * and the vibration and OnUpgradeBought follow only if that succeeds. UpdateState stores the price
 * and the max-level flag that UpdateButtonClickability later weighs against the gold, so a new
 * price affects clickability only at the next gold update.
 */
#include "ui/screen/UpgradeButton.h"

#include <algorithm>
#include <limits>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/parsing/NumberText.h"
#include "game/services/GameStatsController.h"
#include "game/services/VibrationController.h"

namespace game {

namespace {

// Toward zero like a plain conversion, but a price beyond the integer range stays out of reach
// instead of wrapping into one that any gold pays.
int TruncatedPrice(float price) {
    // A double holds both int bounds exactly, where a float would round 2147483647 up to
    // 2147483648 and the cast would overflow. A price of 3e9 thus becomes 2147483647.
    constexpr double LOWEST = std::numeric_limits<int>::min();
    constexpr double HIGHEST = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(static_cast<double>(price), LOWEST, HIGHEST));
}

}  // namespace

void UpgradeButton::OnCreate() {
    visualElements.SetInactiveAlphaValue(inactiveAlphaValue);
    button = Object().Get<engine::Button>();
    if (button != nullptr) {
        button->OnClick().Subscribe(engine::Callback<>::Of<&UpgradeButton::OnClicked>(this));
    }
}

void UpgradeButton::OnClicked() {
    GameStatsController* stats = GameStatsController::Instance();
    if (stats != nullptr && stats->TryBuyStatUpgrade(linkedStat, currentUpgradeGoldCost)) {
        if (VibrationController* vibration = VibrationController::Instance()) {
            vibration->VibrateMedium();
        }
        OnUpgradeBought.Invoke();
    }
}

void UpgradeButton::UpdateState(int levelIndex, float upgradePrice) {
    isMaxLevel = upgradePrice == MAX_LEVEL_PRICE;
    if (visualElements.upgradeLevelText != nullptr) {
        // Levels count from zero inside and from one on screen: index 0 reads "Lvl.1".
        visualElements.upgradeLevelText->SetContent(statName + "- Lvl." + std::to_string(levelIndex + 1));
    }
    if (visualElements.upgradePriceText != nullptr) {
        visualElements.upgradePriceText->SetContent(
            isMaxLevel ? "MAX" : framework::NumberText::Format(upgradePrice) + "$");
    }
    currentUpgradeGoldCost = TruncatedPrice(upgradePrice);
}

void UpgradeButton::UpdateButtonClickability(int currentGoldCount) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The flag is needed beside the price: at the last level the cost is -1, which even zero gold
    // covers.
    const bool usable = currentGoldCount >= currentUpgradeGoldCost && !isMaxLevel;
    visualElements.SetVisualElementsOpacity(usable);
    if (button != nullptr) {
        button->SetInteractable(usable);
    }
}

}  // namespace game
