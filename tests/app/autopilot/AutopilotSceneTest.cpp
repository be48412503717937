/*
 * Plays the built-in station from load to a few served cars with the autopilot in charge, and
 * judges it by what the game itself records: cars served, gold, stat levels, areas unlocked and
 * where the player stands. Each test calls Engage first, then looks up the controllers it watches,
 * then lets time run with Frames, Seconds or RunUntil. Nothing in between moves the player or taps
 * a button, so the progress seen comes from the autopilot component. The time limits are upper
 * bounds, since RunUntil stops on the tick its condition first holds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "app/autopilot/Autopilot.h"
#include "game/cars/CarController.h"
#include "game/cars/CarSequenceController.h"
#include "game/cars/CarServiceTally.h"
#include "game/flow/LevelProgressController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/GameStatsController.h"
#include "tests/support/DefaultStation.h"
#include "ui/screen/UIController.h"

namespace app {
namespace {

// The built-in station on a fresh install, played by the autopilot.
class AutopilotSceneTest : public testing_support::DefaultStationWorld {
protected:
    // Loads the station on a save that holds nothing but `gold`, and hands it to the autopilot.
    void Engage(int gold = 0) {
        // The gold has to be in the preferences before the station loads, so that the load finds
        // it there. The autopilot is added last, to a scene that is already built, and no tick
        // runs between that and the end of Engage.
        world.Preferences().SetInt("GoldCount", gold);
        LoadStation({}, 0);
        Object("Autopilot").Add<Autopilot>();
    }

    // Ticks until `done` holds, for at most `seconds`.
    void RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is asked before each frame, so one that already holds costs no tick.
        // Running out of time is not reported, so callers must check the condition again
        // afterwards.
        for (float waited = 0; waited < seconds && !done(); waited += FRAME) {
            Frames(1);
        }
    }

    // Answers false, rather than failing, when no progress controller is active, the index lies
    // past the list or its entry is null.
    bool IsBought(testing_support::StationArea area) const {
        const auto* progress = world.FindFirstActive<game::LevelProgressController>();
        const auto index = testing_support::Index(area);
        return progress != nullptr && index < progress->unlockableAreas.size() &&
               progress->unlockableAreas[index] != nullptr && progress->unlockableAreas[index]->IsUnlocked();
    }

    // Null entries in the list count as not bought, and without an active progress controller the
    // count is 0.
    int AreasBought() const {
        const auto* progress = world.FindFirstActive<game::LevelProgressController>();
        return progress == nullptr
                   ? 0
                   : static_cast<int>(std::count_if(
                         progress->unlockableAreas.begin(), progress->unlockableAreas.end(),
                         [](const auto& area) { return area != nullptr && area->IsUnlocked(); }));
    }
};

TEST_F(AutopilotSceneTest, ServesTheTutorialCarAndBuysTheAreasItsGoldReveals) {
    Engage();
    Frames(3);
    const auto* sequence = world.FindFirstActive<game::CarSequenceController>();
    ASSERT_NE(sequence, nullptr);
    ASSERT_NE(sequence->tutorialCar, nullptr);
    // This handle is taken before the run, so the later checks look at this very car whatever the
    // sequence does with its own field.
    const engine::Ref<game::CarController> tutorialCar = sequence->tutorialCar->Get<game::CarController>();
    ASSERT_NE(tutorialCar, nullptr);

    const game::CarServiceTally& tally = game::CarServiceTally::Of(world);
    // The wait ends on the first tick with a car served, which is why exact values of 1 car and 5
    // gold can be expected right after it. The tally is held by reference, so the condition sees
    // it change.
    RunUntil([&] { return tally.carsServed > 0; }, 90);
    EXPECT_EQ(tally.carsServed, 1);
    ASSERT_NE(tutorialCar, nullptr) << "it has not driven away yet";
    EXPECT_FALSE(tutorialCar->HasJobsToDo());
    EXPECT_EQ(tally.goldEarned, 5);

    // Each repaired car reveals the next area of the chain; the first two are the wheel stand and
    // the fuel station.
    RunUntil([&] { return AreasBought() >= 2; }, 150);
    // An exact 2, although the wait accepts more: it stops on the tick that reaches two, before a
    // third could follow.
    EXPECT_EQ(AreasBought(), 2);
    EXPECT_TRUE(IsBought(testing_support::StationArea::WheelStand));
    EXPECT_TRUE(IsBought(testing_support::StationArea::FuelStation));
}

TEST_F(AutopilotSceneTest, BuysAStackUpgradeOnTheUpgradePanelAndClosesItAgain) {
    Engage(60);
    const auto* stats = world.FindFirstActive<game::GameStatsController>();
    const auto* ui = world.FindFirstActive<game::UIController>();
    const auto* player = world.FindFirstActive<game::PlayerStackController>();
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(player, nullptr);
    const engine::Vec3 start = player->Node().Position();

    // No purchase area shows before the tutorial car is served, and no helper is there yet.
    Seconds(0.5f);
    // One upgrade takes the 60 gold down to 30. The 30 left are not spent on helper speed, whose
    // level stays 0 while there is no helper.
    EXPECT_EQ(stats->GetStatLevel(game::GameStatType::StackCapacity), 1);
    EXPECT_EQ(stats->GetStatLevel(game::GameStatType::HelperSpeed), 0);
    EXPECT_EQ(stats->statsState.goldCount, 30);
    EXPECT_EQ(player->StackCapacity(), 6);
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u) << "the button's own click";
    EXPECT_FALSE(ui->UpgradePanelOpen());
    // Full scale on both panels shows that the level's buttons and the joystick are back after the
    // upgrade panel has closed.
    EXPECT_EQ(ui->levelPanel.self->Node().LocalScale(), engine::Vec3(1, 1, 1));
    EXPECT_EQ(ui->joystickPanel.self->Node().LocalScale(), engine::Vec3(1, 1, 1));

    // The tutorial car parks some 7 s in.
    RunUntil([&] { return engine::Distance(player->Node().Position(), start) > 1; }, 10);
    EXPECT_GT(engine::Distance(player->Node().Position(), start), 1) << "on to the tutorial car";
}

TEST_F(AutopilotSceneTest, AnUpgradeTheTapsCannotBuyIsLeftAloneForTheCars) {
    Engage(60);
    const auto* stats = world.FindFirstActive<game::GameStatsController>();
    auto* ui = world.FindFirstActive<game::UIController>();
    const auto* player = world.FindFirstActive<game::PlayerStackController>();
    ASSERT_NE(stats, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(player, nullptr);
    // Locked before the first tick the autopilot gets, so the panel cannot be opened by a tap. The
    // gold would pay for the upgrade, as the test before shows with the same 60.
    ui->levelPanel.upgradePanelButton->SetInteractable(false);
    const engine::Vec3 start = player->Node().Position();

    // Moving more than 1 m from the start is the sign that the autopilot has given the upgrade up
    // and turned to the car. Had it kept tapping, it would still stand there.
    RunUntil([&] { return engine::Distance(player->Node().Position(), start) > 1; }, 10);
    EXPECT_GT(engine::Distance(player->Node().Position(), start), 1) << "on to the tutorial car";
    EXPECT_EQ(stats->GetStatLevel(game::GameStatType::StackCapacity), 0);
    EXPECT_FALSE(ui->UpgradePanelOpen());
}

}  // namespace
}  // namespace app
