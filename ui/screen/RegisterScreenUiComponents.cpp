/*
 * Describes the screen UI types to the type registry, pairing each name used by level data with a
 * C++ type, member or method. RegisterScreenUiComponents is the entry point and calls three
 * helpers, for the joysticks, the upgrade button with the bought-areas bar, and the overlay
 * panels. Plain structs are registered as records and scene components as components. The strings
 * are the contract with level data, so changing one breaks data that uses the old name.
 */
#include "ui/screen/RegisterScreenUiComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "ui/screen/AreasBoughtBar.h"
#include "ui/screen/AxisOptions.h"
#include "ui/screen/FixedJoystick.h"
#include "ui/screen/FloatingJoystick.h"
#include "ui/screen/Joystick.h"
#include "ui/screen/JoystickPanel.h"
#include "ui/screen/LevelPanel.h"
#include "ui/screen/StatControllerDebug.h"
#include "ui/screen/TutorialPanel.h"
#include "ui/screen/UIController.h"
#include "ui/screen/UpgradeButton.h"
#include "ui/screen/UpgradeButtonVisualElements.h"
#include "ui/screen/UpgradePanel.h"
#include "ui/screen/WinPanel.h"

namespace game {

namespace {

// Marks durations and ratios for which a negative value makes no sense; zero is still in range.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

void RegisterJoystick(engine::types::TypeRegistry& registry) {
    // These names stand for the axis choices in level data, and the axisOptions field below takes
    // its value from them.
    registry.Enum<AxisOptions>("AxisOptions", {{"Both", AxisOptions::Both},
                                               {"Horizontal", AxisOptions::Horizontal},
                                               {"Vertical", AxisOptions::Vertical}});
    // Only the settings are exposed. The members baseRect, canvas, cam, input and isActive are
    // runtime state and are left out, so a new setting must be added here before level data can
    // fill it.
    registry.Component<Joystick>("Joystick")
        .Field("handleRange", &Joystick::handleRange, NON_NEGATIVE)
        .Field("deadZone", &Joystick::deadZone, NON_NEGATIVE)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
    // Both variants take over the fields registered for Joystick and add none; the home position
    // of FloatingJoystick is private runtime state.
    registry.Component<FixedJoystick>("FixedJoystick").Inherits<Joystick>();
    registry.Component<FloatingJoystick>("FloatingJoystick").Inherits<Joystick>();
}

// Also registers AreasBoughtBar, which the function's name does not tell.
void RegisterUpgradeButton(engine::types::TypeRegistry& registry) {
    registry.Record<UpgradeButtonVisualElements>("UpgradeButtonVisualElements")
        .Field("selfImage", &UpgradeButtonVisualElements::selfImage)
        .Field("iconImage", &UpgradeButtonVisualElements::iconImage)
        .Field("moneyTabImage", &UpgradeButtonVisualElements::moneyTabImage)
        .Field("moneyTabIconImage", &UpgradeButtonVisualElements::moneyTabIconImage)
        .Field("upgradeLevelText", &UpgradeButtonVisualElements::upgradeLevelText)
        .Field("upgradePriceText", &UpgradeButtonVisualElements::upgradePriceText)
        .Field("dimmer", &UpgradeButtonVisualElements::dimmer)
        .Field("pressPsEffect", &UpgradeButtonVisualElements::pressPsEffect);
    // OnUpgradeBought is registered as a field, so it is data on the button and not a method that
    // can be called by name.
    registry.Component<UpgradeButton>("UpgradeButton")
        .Field("linkedStat", &UpgradeButton::linkedStat)
        .Field("visualElements", &UpgradeButton::visualElements)
        .Field("statName", &UpgradeButton::statName)
        .Field("inactiveAlphaValue", &UpgradeButton::inactiveAlphaValue)
        .Field("OnUpgradeBought", &UpgradeButton::OnUpgradeBought);
    // ShowAreasBought is the one method registered in this group of types; naming it here lets a
    // reaction in level data start the fill after a purchase.
    registry.Component<AreasBoughtBar>("AreasBoughtBar")
        .Field("progressBar", &AreasBoughtBar::progressBar)
        .Field("levelProgress", &AreasBoughtBar::levelProgress)
        .Field("fillDuration", &AreasBoughtBar::fillDuration, engine::types::FieldRange::NonNegative)
        .Field("easing", &AreasBoughtBar::easing)
        .Method("ShowAreasBought", &AreasBoughtBar::ShowAreasBought);
}

// Registers the five panel records first and then UIController, which has one field for each of
// them. A new panel needs both its own record and a field there.
void RegisterScreenOverlay(engine::types::TypeRegistry& registry) {
    registry.Record<UpgradePanel>("UpgradePanel")
        .Field("self", &UpgradePanel::self)
        .Field("upgradeStackCapacityButton", &UpgradePanel::upgradeStackCapacityButton)
        .Field("upgradeHelperSpeedButton", &UpgradePanel::upgradeHelperSpeedButton)
        .Field("upgradeHelperStackCapacityButton", &UpgradePanel::upgradeHelperStackCapacityButton)
        .Field("closeButton", &UpgradePanel::closeButton);
    registry.Record<JoystickPanel>("JoystickPanel")
        .Field("self", &JoystickPanel::self)
        .Field("joystick", &JoystickPanel::joystick);
    registry.Record<LevelPanel>("LevelPanel")
        .Field("self", &LevelPanel::self)
        .Field("goldText", &LevelPanel::goldText)
        .Field("upgradePanelButton", &LevelPanel::upgradePanelButton);
    // Of this panel's fields only the transition time is a plain quantity, and so it alone carries
    // a range.
    registry.Record<WinPanel>("WinPanel")
        .Field("transitionTime", &WinPanel::transitionTime, NON_NEGATIVE)
        .Field("self", &WinPanel::self)
        .Field("childrenCanvasGroup", &WinPanel::childrenCanvasGroup)
        .Field("winButton", &WinPanel::winButton);
    registry.Record<TutorialPanel>("TutorialPanel")
        .Field("self", &TutorialPanel::self)
        .Field("tutorialText", &TutorialPanel::tutorialText)
        .Field("tutorialHand", &TutorialPanel::tutorialHand)
        .Field("hasShownTutorialHand", &TutorialPanel::hasShownTutorialHand)
        .Field("tutorialHandShowDuration", &TutorialPanel::tutorialHandShowDuration, NON_NEGATIVE);
    registry.Component<UIController>("UIController")
        .Field("upgradePanel", &UIController::upgradePanel)
        .Field("joystickPanel", &UIController::joystickPanel)
        .Field("levelPanel", &UIController::levelPanel)
        .Field("winPanel", &UIController::winPanel)
        .Field("tutorialPanel", &UIController::tutorialPanel);
    // Independent of the panels above; its goldText is a separate field from the one in
    // LevelPanel.
    registry.Component<StatControllerDebug>("StatControllerDebug")
        .Field("goldText", &StatControllerDebug::goldText);
}

}  // namespace

// A new screen component has to be registered in one of these helpers, or in a further one called
// from here, to be included.
void RegisterScreenUiComponents(engine::types::TypeRegistry& registry) {
    RegisterJoystick(registry);
    RegisterUpgradeButton(registry);
    RegisterScreenOverlay(registry);
}

}  // namespace game
