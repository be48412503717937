#pragma once

#include <any>

#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/services/UpgradeData.h"
#include "ui/screen/JoystickPanel.h"
#include "ui/screen/LevelPanel.h"
#include "ui/screen/TutorialPanel.h"
#include "ui/screen/UpgradePanel.h"
#include "ui/screen/WinPanel.h"

namespace game {

// The screen overlay: mirrors gold and upgrades, switches between playing and the upgrade panel,
// and hides the joystick while the camera takes over. Panels are shown and hidden by scale.
class UIController : public engine::Component {
public:
    // Panels closer to full scale than this count as open.
    static constexpr float OPEN_PANEL_SQUARED_DISTANCE = 9.9999994e-11f;

    UpgradePanel upgradePanel;
    JoystickPanel joystickPanel;
    LevelPanel levelPanel;
    WinPanel winPanel;
    TutorialPanel tutorialPanel;

    void UpdateGoldText(int goldValue);
    void UpdateUpgradeButtonsClickability(int currentGoldCount);
    void ToggleLevelPanel(bool value);
    void ToggleUpgradePanel(bool value);
    bool UpgradePanelOpen() const;
    // Shows or hides the joystick panel; while the upgrade panel is open it stays hidden.
    void ToggleInputPanel(bool value);
    void ToggleWinPanel(bool value, bool isInstant);
    void ToggleTutorialPanel(bool value);
    engine::Routine ToggleTutorialHandRoutine(float duration);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void OpenUpgradePanel();
    void CloseUpgradePanel();
    void OnInputPanelToggled(const std::any& payload);
    void OnStackCapacityValueChanged(int level, UpgradeData upgradeData);
    void OnHelperSpeedValueChanged(int level, UpgradeData upgradeData);
    void OnHelperStackCapacityValueChanged(int level, UpgradeData upgradeData);
};

}  // namespace game
