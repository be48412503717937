#include "ui/screen/UpgradeButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "framework/parsing/NumberText.h"
#include "game/flow/GameStatsController.h"
#include "game/flow/VibrationController.h"

namespace game {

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
    }
}

void UpgradeButton::UpdateState(int levelIndex, float upgradePrice) {
    isMaxLevel = upgradePrice == MAX_LEVEL_PRICE;
    if (visualElements.upgradeLevelText != nullptr) {
        visualElements.upgradeLevelText->SetContent(statName + "- Lvl." + std::to_string(levelIndex + 1));
    }
    if (visualElements.upgradePriceText != nullptr) {
        visualElements.upgradePriceText->SetContent(
            isMaxLevel ? "MAX" : framework::NumberText::Format(upgradePrice) + "$");
    }
    currentUpgradeGoldCost = static_cast<int>(upgradePrice);
}

void UpgradeButton::UpdateButtonClickability(int currentGoldCount) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    const bool usable = currentGoldCount >= currentUpgradeGoldCost && !isMaxLevel;
    visualElements.SetVisualElementsOpacity(usable);
    if (button != nullptr) {
        button->SetInteractable(usable);
    }
}

}  // namespace game
