/*
 * Drives the screen panels from three sources: stat events, button clicks and the input-toggle
 * event. OnCreate closes the upgrade panel and hooks up the clicks and the input event;
 * OnFirstFrame subscribes to the stats and then asks for a reload. Stat handlers pass levels,
 * prices and gold on to the texts and upgrade buttons, while the panel toggles set scales. The
 * upgrade panel's scale doubles as its open state, which decides whether the joystick panel may
 * appear. Unassigned references are skipped.
 */
#include "ui/screen/UIController.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Yield_Utilities.h"
#include "framework/events/EventController.h"
#include "framework/parsing/NumberText.h"
#include "game/services/GameStatsController.h"

namespace game {

namespace {

const engine::Vec3 SHOWN{1, 1, 1};
const engine::Vec3 HIDDEN{0, 0, 0};

// Changes only the scale and leaves the object's active flag alone. Upgrade buttons ignore gold
// updates when inactive, so hiding their panel this way does not stop them from keeping up.
void Show(const engine::Ref<engine::UiRect>& panel, bool value) {
    if (panel != nullptr) {
        panel->Node().SetLocalScale(value ? SHOWN : HIDDEN);
    }
}

void Activate(const engine::Ref<engine::UiRect>& element, bool value) {
    if (element != nullptr) {
        element->Object().SetActive(value);
    }
}

void UpdateButton(const engine::Ref<UpgradeButton>& button, int level, const UpgradeData& upgradeData) {
    if (button != nullptr) {
        button->UpdateState(level, upgradeData.price);
    }
}

void UpdateClickability(const engine::Ref<UpgradeButton>& button, int currentGoldCount) {
    if (button != nullptr) {
        button->UpdateButtonClickability(currentGoldCount);
    }
}

}  // namespace

void UIController::OnCreate() {
    ToggleUpgradePanel(false);
    if (levelPanel.upgradePanelButton != nullptr) {
        levelPanel.upgradePanelButton->OnClick().Subscribe(
            engine::Callback<>::Of<&UIController::OpenUpgradePanel>(this));
    }
    if (upgradePanel.closeButton != nullptr) {
        upgradePanel.closeButton->OnClick().Subscribe(
            engine::Callback<>::Of<&UIController::CloseUpgradePanel>(this));
    }
    framework::EventController::AddListener(
        framework::ObservedEventType::InputPanelToggled,
        framework::GameEventHandler::Of<&UIController::OnInputPanelToggled>(this));
}

void UIController::OnFirstFrame() {
    GameStatsController* stats = GameStatsController::Instance();
    if (stats == nullptr) {
        return;
    }
    stats->OnGoldCountChanged.Subscribe(engine::Callback<int>::Of<&UIController::UpdateGoldText>(this));
    stats->OnGoldCountChanged.Subscribe(
        engine::Callback<int>::Of<&UIController::UpdateUpgradeButtonsClickability>(this));
    stats->OnStackCapacityValueChanged.Subscribe(
        engine::Callback<int, UpgradeData>::Of<&UIController::OnStackCapacityValueChanged>(this));
    stats->OnHelperSpeedValueChanged.Subscribe(
        engine::Callback<int, UpgradeData>::Of<&UIController::OnHelperSpeedValueChanged>(this));
    stats->OnHelperStackCapacityValueChanged.Subscribe(
        engine::Callback<int, UpgradeData>::Of<&UIController::OnHelperStackCapacityValueChanged>(this));
    // Asked for last, so that events raised by the reload find the five handlers above already
    // subscribed.
    stats->ForceReloadStatState();
}

void UIController::UpdateGoldText(int goldValue) {
    if (levelPanel.goldText != nullptr) {
        levelPanel.goldText->SetContent(framework::NumberText::Format(goldValue) + "$");
    }
}

void UIController::UpdateUpgradeButtonsClickability(int currentGoldCount) {
    UpdateClickability(upgradePanel.upgradeStackCapacityButton, currentGoldCount);
    UpdateClickability(upgradePanel.upgradeHelperSpeedButton, currentGoldCount);
    UpdateClickability(upgradePanel.upgradeHelperStackCapacityButton, currentGoldCount);
}

void UIController::OnStackCapacityValueChanged(int level, UpgradeData upgradeData) {
    UpdateButton(upgradePanel.upgradeStackCapacityButton, level, upgradeData);
}

void UIController::OnHelperSpeedValueChanged(int level, UpgradeData upgradeData) {
    UpdateButton(upgradePanel.upgradeHelperSpeedButton, level, upgradeData);
}

void UIController::OnHelperStackCapacityValueChanged(int level, UpgradeData upgradeData) {
    UpdateButton(upgradePanel.upgradeHelperStackCapacityButton, level, upgradeData);
}

void UIController::ToggleLevelPanel(bool value) {
    Show(levelPanel.self, value);
}

void UIController::ToggleUpgradePanel(bool value) {
    Show(upgradePanel.self, value);
}

// Compares squared lengths, so the limit is a distance of about 0.00001. A hidden panel at scale
// 0,0,0 differs by (-1,-1,-1), squared length 3, and counts as closed; so does an unassigned
// panel.
bool UIController::UpgradePanelOpen() const {
    return upgradePanel.self != nullptr && engine::SquaredLength(upgradePanel.self->Node().LocalScale() -
                                                                 SHOWN) < OPEN_PANEL_SQUARED_DISTANCE;
}

void UIController::ToggleInputPanel(bool value) {
    Show(joystickPanel.self, value && !UpgradePanelOpen());
}

// The panel's scale switches at once in both modes; `isInstant` only decides whether the
// children's alpha jumps or runs over transitionTime.
void UIController::ToggleWinPanel(bool value, bool isInstant) {
    Show(winPanel.self, value);
    if (winPanel.childrenCanvasGroup == nullptr) {
        return;
    }
    const float alpha = value ? 1.0f : 0.0f;
    if (isInstant) {
        winPanel.childrenCanvasGroup->SetAlpha(alpha);
    } else {
        engine::Tween::Fade(*winPanel.childrenCanvasGroup, alpha, winPanel.transitionTime);
    }
}

void UIController::ToggleTutorialPanel(bool value) {
    Activate(tutorialPanel.tutorialText, value);
    Activate(tutorialPanel.tutorialHand, value);
}

// Switches the hand on before the wait and off after it, leaving the tutorial text as it is.
engine::Routine UIController::ToggleTutorialHandRoutine(float duration) {
    Activate(tutorialPanel.tutorialHand, true);
    co_await framework::Yield_Utilities::Get(duration);
    Activate(tutorialPanel.tutorialHand, false);
}

void UIController::OpenUpgradePanel() {
    ToggleLevelPanel(false);
    ToggleUpgradePanel(true);
    ToggleInputPanel(false);
}

void UIController::CloseUpgradePanel() {
    ToggleLevelPanel(true);
    // Has to come before the input panel is asked for: ToggleInputPanel(true) checks
    // UpgradePanelOpen and would otherwise keep the joystick hidden.
    ToggleUpgradePanel(false);
    ToggleInputPanel(true);
}

void UIController::OnInputPanelToggled(const std::any& payload) {
    // The pointer form of any_cast yields null instead of throwing when the payload is empty or
    // not a bool, so such events are ignored.
    const bool* value = std::any_cast<bool>(&payload);
    if (value == nullptr) {
        return;
    }
    // The joystick takes the value even while the upgrade panel is open; only its panel's
    // visibility is held back.
    if (joystickPanel.joystick != nullptr) {
        joystickPanel.joystick->ToggleInput(*value);
    }
    ToggleInputPanel(*value);
}

}  // namespace game
