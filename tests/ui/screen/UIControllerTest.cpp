/*
 * Tests the screen's controller together with its upgrade buttons and the stats controller that
 * holds gold and levels. Each test first calls Build, which writes a save, creates the stats from
 * it, wires the panels and runs one frame. After that, clicks are invoked directly, gold is
 * changed through the stats, or an event is published, and the tests read texts, colours and panel
 * scales. Most reactions are expected at once, without another frame; only fades and timed
 * routines need time to pass.
 */
#include "ui/screen/UIController.h"

#include <any>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "framework/events/EventController.h"
#include "game/services/GameStatsController.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/screen/FixedJoystick.h"
#include "ui/screen/StatControllerDebug.h"
#include "ui/screen/UpgradeButton.h"

namespace game {
namespace {

// Panels are shown and hidden by scale, not by deactivating them, so the tests compare scales.
const engine::Vec3 SHOWN{1, 1, 1};
const engine::Vec3 HIDDEN{0, 0, 0};

// The station's screen: level panel, upgrade panel with three buttons, joystick panel, win and
// tutorial panels, over a stats controller with the given save.
class UIControllerTest : public testing_support::UiFixture {
protected:
    // Each row is one level, and its second number is the price of moving on to the next. A price
    // of -1 marks the last level. With this table, level 0 costs 150 to leave, level 1 costs 300,
    // and level 2 is the end.
    UpgradeValueStorage stackCapacityTable{{{3, 150}, {5, 300}, {7, -1}}};
    UpgradeValueStorage helperSpeedTable{{{1, 20}, {1.5f, -1}}};
    UpgradeValueStorage helperStackCapacityTable{{{2, 12.5f}, {3, -1}}};

    engine::Canvas* canvas = nullptr;
    UIController* ui = nullptr;
    GameStatsController* stats = nullptr;

    // Call this once per test, after any change to the tables. `stackCapacityLevel` counts from 0,
    // while the buttons show it counted from 1.
    void Build(int gold, int stackCapacityLevel = 0) {
        // The save has to be written before the stats controller is created, because that is where
        // its gold and levels come from.
        world.Preferences().SetInt("GoldCount", gold);
        world.Preferences().SetInt("StackCapacity", stackCapacityLevel);
        engine::SceneObject& statsObject = Object("GameStatsController");
        // Kept inactive until the tables are assigned, so the controller does not start up without
        // them.
        statsObject.SetActive(false);
        stats = &statsObject.Add<GameStatsController>();
        stats->stackCapacityUpgradeValueStorage = &stackCapacityTable;
        stats->helperSpeedUpgradeValueStorage = &helperSpeedTable;
        stats->helperStackCapacityUpgradeValueStorage = &helperStackCapacityTable;
        statsObject.SetActive(true);

        canvas = &MakeCanvas();
        engine::SceneObject& uiObject = Object("UI", &canvas->Node());
        // Inactive for the same reason: the controller must find all its panels, buttons and texts
        // assigned when it starts. By then the stats controller is already running.
        uiObject.SetActive(false);
        ui = &uiObject.Add<UIController>();

        ui->levelPanel.self = &Panel("Level panel");
        ui->levelPanel.goldText = &Object("Gold", &ui->levelPanel.self->Node()).Add<engine::Text>();
        ui->levelPanel.upgradePanelButton =
            &Object("Open upgrades", &ui->levelPanel.self->Node()).Add<engine::Button>();

        ui->upgradePanel.self = &Panel("Upgrade panel");
        // Button parents the new object to the controller's own, so `ui` must be set before these
        // calls.
        ui->upgradePanel.upgradeStackCapacityButton = &Button("Stack capacity", GameStatType::StackCapacity);
        ui->upgradePanel.upgradeHelperSpeedButton = &Button("Helper speed", GameStatType::HelperSpeed);
        ui->upgradePanel.upgradeHelperStackCapacityButton =
            &Button("Helper capacity", GameStatType::HelperStackCapacity);
        ui->upgradePanel.closeButton = &Object("Close", &ui->upgradePanel.self->Node()).Add<engine::Button>();

        ui->joystickPanel.self = &Panel("Joystick panel");
        engine::SceneObject& stick = Object("Joystick", &ui->joystickPanel.self->Node());
        stick.Add<engine::UiRect>();
        ui->joystickPanel.joystick = &stick.Add<FixedJoystick>();

        ui->winPanel.self = &Panel("Win panel");
        ui->winPanel.childrenCanvasGroup = &ui->winPanel.self->Object().Add<engine::UiGroup>();
        // The win panel test picks its waiting times around this half second.
        ui->winPanel.transitionTime = 0.5f;
        ui->tutorialPanel.self = &Panel("Tutorial panel");
        ui->tutorialPanel.tutorialText =
            &Object("Text", &ui->tutorialPanel.self->Node()).Add<engine::UiRect>();
        ui->tutorialPanel.tutorialHand =
            &Object("Hand", &ui->tutorialPanel.self->Node()).Add<engine::UiRect>();

        uiObject.SetActive(true);
        Frames(1);
    }

    // Panels hang directly under the canvas, so `canvas` must exist before the first call.
    engine::UiRect& Panel(const std::string& name) {
        return Object(name, &canvas->Node()).Add<engine::UiRect>();
    }

    UpgradeButton& Button(const std::string& name, GameStatType stat) {
        engine::SceneObject& object = Object(name, &ui->Object().Node());
        // The button is wired while inactive, so it does not start before its stat and its visual
        // parts are known.
        object.SetActive(false);
        object.Add<engine::Button>();
        auto& button = object.Add<UpgradeButton>();
        button.linkedStat = stat;
        // This name becomes the start of the level text, as in "Stack capacity- Lvl.1".
        button.statName = name;
        UpgradeButtonVisualElements& parts = button.visualElements;
        parts.selfImage = &object.Add<engine::Image>();
        parts.iconImage = &Object("Icon", &object.Node()).Add<engine::Image>();
        parts.moneyTabImage = &Object("Money tab", &object.Node()).Add<engine::Image>();
        parts.moneyTabIconImage = &Object("Money icon", &object.Node()).Add<engine::Image>();
        parts.upgradeLevelText = &Object("Level", &object.Node()).Add<engine::Text>();
        parts.upgradePriceText = &Object("Price", &object.Node()).Add<engine::Text>();
        parts.dimmer = &Object("Dimmer", &object.Node());
        object.SetActive(true);
        return button;
    }

    static engine::Vec3 Scale(const engine::Ref<engine::UiRect>& panel) { return panel->Node().LocalScale(); }

    // Publishes the event that hides the input panel with false and brings it back with true. It
    // goes over the bus, so the controller has to be listening.
    void ToggleInputPanelByPreview(bool value) {
        framework::EventController::TriggerEvent(framework::ObservedEventType::InputPanelToggled, value);
    }
};

// Every dimmed part of a button has the same colour.
void ExpectLook(const UpgradeButton& button, float alpha, bool dimmerShown, bool interactable) {
    const UpgradeButtonVisualElements& parts = button.visualElements;
    // The graphics stay white in both looks; only the alpha differs, 0.85 when dimmed and 1 when
    // the upgrade can be bought.
    const engine::Color colour{1, 1, 1, alpha};
    const std::vector<const engine::UiGraphic*> graphics{
        parts.selfImage.Get(),         parts.iconImage.Get(),        parts.moneyTabImage.Get(),
        parts.moneyTabIconImage.Get(), parts.upgradeLevelText.Get(), parts.upgradePriceText.Get()};
    for (const engine::UiGraphic* graphic : graphics) {
        EXPECT_EQ(graphic->Color(), colour) << graphic->Object().Name() << " of " << button.Object().Name();
    }
    EXPECT_EQ(parts.dimmer->IsActive(), dimmerShown) << button.Object().Name();
    EXPECT_EQ(button.button->Interactable(), interactable) << button.Object().Name();
}

TEST_F(UIControllerTest, StartShowsGoldLevelsAndPricesAndDimsWhatCannotBeBought) {
    // 120 gold lies between the prices: too little for 150, enough for 20 and 12.5.
    Build(120);
    const UpgradePanel& panel = ui->upgradePanel;

    EXPECT_EQ(ui->levelPanel.goldText->Content(), "120$");
    EXPECT_EQ(panel.upgradeStackCapacityButton->visualElements.upgradeLevelText->Content(),
              "Stack capacity- Lvl.1");
    EXPECT_EQ(panel.upgradeStackCapacityButton->visualElements.upgradePriceText->Content(), "150$");
    ExpectLook(*panel.upgradeStackCapacityButton, 0.85f, true, false);
    EXPECT_EQ(panel.upgradeHelperSpeedButton->visualElements.upgradePriceText->Content(), "20$");
    ExpectLook(*panel.upgradeHelperSpeedButton, 1, false, true);
    EXPECT_EQ(panel.upgradeHelperStackCapacityButton->visualElements.upgradePriceText->Content(), "12.5$");
    // The text keeps the half, but the cost used for buying is the whole number 12.
    EXPECT_EQ(panel.upgradeHelperStackCapacityButton->CurrentUpgradeGoldCost(), 12);
    ExpectLook(*panel.upgradeHelperStackCapacityButton, 1, false, true);
}

TEST_F(UIControllerTest, StartHidesTheUpgradePanelOnly) {
    // Even with no gold the panels start the same way; gold affects the buttons only.
    Build(0);

    EXPECT_EQ(Scale(ui->upgradePanel.self), HIDDEN);
    EXPECT_EQ(Scale(ui->levelPanel.self), SHOWN);
    EXPECT_EQ(Scale(ui->joystickPanel.self), SHOWN);
}

TEST_F(UIControllerTest, TheLastLevelShowsMaxAndStaysDisabledWhateverTheGold) {
    // Level 2 is the table's last row, whose price is -1. Any amount of gold exceeds that number,
    // so the button must recognize the last level and not just compare gold with price.
    Build(100000, 2);
    const UpgradeButton& button = *ui->upgradePanel.upgradeStackCapacityButton;

    EXPECT_EQ(button.visualElements.upgradeLevelText->Content(), "Stack capacity- Lvl.3");
    EXPECT_EQ(button.visualElements.upgradePriceText->Content(), "MAX");
    EXPECT_TRUE(button.isMaxLevel);
    EXPECT_EQ(button.CurrentUpgradeGoldCost(), -1);
    ExpectLook(button, 0.85f, true, false);
}

TEST_F(UIControllerTest, APriceBeyondTheIntegerRangeStaysOutOfReach) {
    // Changed before Build, so the button reads it at its start. 3e9 is above the largest int,
    // 2147483647, and the cost is expected to stop at that limit instead of wrapping to a value
    // that looks affordable.
    helperStackCapacityTable.elements[0].price = 3e9f;
    Build(100000);
    UpgradeButton& button = *ui->upgradePanel.upgradeHelperStackCapacityButton;

    EXPECT_EQ(button.CurrentUpgradeGoldCost(), std::numeric_limits<int>::max());
    ExpectLook(button, 0.85f, true, false);
    // Invoking the click runs its callbacks even though the button is not interactable, so the
    // purchase itself has to refuse.
    button.button->OnClick().Invoke();
    EXPECT_EQ(stats->statsState.goldCount, 100000);
}

TEST_F(UIControllerTest, AClickThatBuysPulsesOnceAndShowsTheNextLevel) {
    // 170 minus the price of 150 leaves 20. That is too little for the next level at 300 but
    // exactly the helper speed price, so that button shows that an equal amount is enough.
    Build(170);
    UpgradeButton& button = *ui->upgradePanel.upgradeStackCapacityButton;

    button.button->OnClick().Invoke();

    // The haptic pulse belongs to the successful purchase; the refused click in the next test
    // gives none.
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);
    EXPECT_EQ(stats->GetStatLevel(GameStatType::StackCapacity), 1);
    EXPECT_EQ(ui->levelPanel.goldText->Content(), "20$");
    EXPECT_EQ(button.visualElements.upgradeLevelText->Content(), "Stack capacity- Lvl.2");
    EXPECT_EQ(button.visualElements.upgradePriceText->Content(), "300$");
    ExpectLook(button, 0.85f, true, false);
    ExpectLook(*ui->upgradePanel.upgradeHelperSpeedButton, 1, false, true);
}

TEST_F(UIControllerTest, ARefusedClickPulsesNothing) {
    Build(100);

    // 100 gold against a price of 150: the click goes through to the purchase and is turned down
    // there.
    ui->upgradePanel.upgradeStackCapacityButton->button->OnClick().Invoke();

    EXPECT_EQ(world.Haptics().MediumPulseCount(), 0u);
    EXPECT_EQ(stats->statsState.goldCount, 100);
}

TEST_F(UIControllerTest, GoldChangesRedoTheClickability) {
    Build(100);
    UpgradeButton& button = *ui->upgradePanel.upgradeStackCapacityButton;

    // 100 plus 50 meets the price of 150 exactly and enables the button; one less, 149, disables
    // it again. No frame runs in between, so the button must react to the change itself.
    stats->TryChangeGoldCount(50);
    ExpectLook(button, 1, false, true);
    stats->TryChangeGoldCount(-1);
    ExpectLook(button, 0.85f, true, false);
}

TEST_F(UIControllerTest, AnInactiveButtonIgnoresGoldAndKeepsItsLastLook) {
    Build(100);
    UpgradeButton& button = *ui->upgradePanel.upgradeStackCapacityButton;
    button.Object().SetActive(false);

    // 600 gold would pay for the upgrade, so the unchanged look shows that the inactive button did
    // not react.
    stats->TryChangeGoldCount(500);

    ExpectLook(button, 0.85f, true, false);
}

TEST_F(UIControllerTest, AButtonWithoutADimmerStillDims) {
    Build(100);
    UpgradeButton& button = *ui->upgradePanel.upgradeStackCapacityButton;
    // Removed only after Build, so the update below has to cope with an empty reference and still
    // handle the colours and the clickability.
    button.visualElements.dimmer = nullptr;

    button.UpdateButtonClickability(0);

    EXPECT_EQ(button.visualElements.selfImage->Alpha(), 0.85f);
    EXPECT_FALSE(button.button->Interactable());
}

TEST_F(UIControllerTest, UpgradePanelSwitchesThePanelsAndKeepsTheJoystickHiddenThroughAPreview) {
    Build(0);
    Joystick& joystick = *ui->joystickPanel.joystick;

    // Opening the upgrades swaps the two panels and also hides the joystick, whose panel would
    // otherwise stay on screen.
    ui->levelPanel.upgradePanelButton->OnClick().Invoke();
    EXPECT_EQ(Scale(ui->levelPanel.self), HIDDEN);
    EXPECT_EQ(Scale(ui->upgradePanel.self), SHOWN);
    EXPECT_EQ(Scale(ui->joystickPanel.self), HIDDEN);

    // A preview now overlaps the open upgrade panel. Its end unmutes the joystick but must not
    // show it, because the upgrade panel is still open; only closing that panel does.
    ToggleInputPanelByPreview(false);
    EXPECT_FALSE(joystick.isActive);
    ToggleInputPanelByPreview(true);
    EXPECT_TRUE(joystick.isActive);
    EXPECT_EQ(Scale(ui->joystickPanel.self), HIDDEN);

    ui->upgradePanel.closeButton->OnClick().Invoke();
    EXPECT_EQ(Scale(ui->levelPanel.self), SHOWN);
    EXPECT_EQ(Scale(ui->upgradePanel.self), HIDDEN);
    EXPECT_EQ(Scale(ui->joystickPanel.self), SHOWN);
}

TEST_F(UIControllerTest, APreviewWhilePlayingHidesAndMutesTheJoystickThenBringsItBack) {
    Build(0);
    Joystick& joystick = *ui->joystickPanel.joystick;

    // With the upgrades closed, the preview alone decides, so scale and muting change together in
    // both directions.
    ToggleInputPanelByPreview(false);
    EXPECT_EQ(Scale(ui->joystickPanel.self), HIDDEN);
    EXPECT_FALSE(joystick.isActive);

    ToggleInputPanelByPreview(true);
    EXPECT_EQ(Scale(ui->joystickPanel.self), SHOWN);
    EXPECT_TRUE(joystick.isActive);
}

TEST_F(UIControllerTest, ClosingThePanelDuringAPreviewShowsTheJoystickWhileItStaysMuted) {
    Build(0);
    ui->levelPanel.upgradePanelButton->OnClick().Invoke();
    // The preview starts while the upgrades are open and has not ended when they close. Visibility
    // follows the upgrade panel here, while the muting waits for the preview's own end.
    ToggleInputPanelByPreview(false);

    ui->upgradePanel.closeButton->OnClick().Invoke();

    EXPECT_EQ(Scale(ui->joystickPanel.self), SHOWN);
    EXPECT_FALSE(ui->joystickPanel.joystick->isActive);
}

TEST_F(UIControllerTest, WinPanelShowsAtOnceOrFadesOverItsTransitionTime) {
    Build(0);
    engine::UiGroup& group = *ui->winPanel.childrenCanvasGroup;

    // The second argument asks for the change at once: scale and alpha are both zero without a
    // frame having run.
    ui->ToggleWinPanel(false, true);
    EXPECT_EQ(Scale(ui->winPanel.self), HIDDEN);
    EXPECT_EQ(group.Alpha(), 0);

    // Without it the panel takes its full scale right away and only the group's alpha fades in.
    ui->ToggleWinPanel(true, false);
    EXPECT_EQ(Scale(ui->winPanel.self), SHOWN);
    // A quarter second is halfway through the fade, so the alpha must lie strictly between its
    // ends. Another 0.3 makes 0.55 seconds, just past the transition time of 0.5.
    Seconds(0.25f);
    EXPECT_GT(group.Alpha(), 0);
    EXPECT_LT(group.Alpha(), 1);
    Seconds(0.3f);
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(UIControllerTest, TutorialPanelAndHandAreActivated) {
    Build(0);
    engine::SceneObject& text = ui->tutorialPanel.tutorialText->Object();
    engine::SceneObject& hand = ui->tutorialPanel.tutorialHand->Object();

    // Switching the panel off deactivates the text and the hand themselves, unlike the panels that
    // are hidden by scale.
    ui->ToggleTutorialPanel(false);
    EXPECT_FALSE(text.IsActive());
    EXPECT_FALSE(hand.IsActive());

    // The routine runs its first part as it is started, so the hand is active before any frame.
    // After 1.9 seconds it is still there, and at 2.1 the two seconds are over.
    ui->StartRoutine(ui->ToggleTutorialHandRoutine(2));
    EXPECT_TRUE(hand.IsActive());
    Seconds(1.9f);
    EXPECT_TRUE(hand.IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(hand.IsActive());
    // The hand's routine must leave the text as it was, switched off.
    EXPECT_FALSE(text.IsActive());
}

TEST_F(UIControllerTest, DebugGoldTextFollowsTheGold) {
    Build(120);
    auto& debug = Object("Debug").Add<StatControllerDebug>();
    // Assigned before the first frame, which writes the starting amount into the text.
    debug.goldText = &Object("Debug gold").Add<engine::Text>();
    Frames(1);
    EXPECT_EQ(debug.goldText->Content(), "Gold: 120");

    // From here on the text changes along with the gold, with no further frame needed.
    stats->TryChangeGoldCount(-20);
    EXPECT_EQ(debug.goldText->Content(), "Gold: 100");
}

}  // namespace
}  // namespace game
