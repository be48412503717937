/*
 * Checks how a fuel tank changes, announces, saves and reloads its level. The fixture prepares
 * each tank on an inactive object and then activates it, which is when the tank loads its level;
 * the first frame afterwards links the popup and announces that level. The save tests build worlds
 * of their own, some on a database file, to show what a shutdown, a second world and a killed
 * process leave behind. The last group feeds the tank saved values of a wrong type or range.
 */
#include "game/areas/FuelTank.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/areas/FuelTally.h"
#include "tests/game/flow/SaveFile.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records what a popup linked to the tank is told.
class DisplayRecorder : public engine::Component, public IFillLevelDisplay {
public:
    // Keeps repeated values too, so that a test can tell one update from two.
    void SetTargetProgress(float value) override { shown.push_back(value); }
    std::vector<float> shown;
};

// A tank of the default 4 units in steps of one canister, its popup and whatever it announces.
class FuelTankTest : public testing_support::TestWorld {
protected:
    // The object stays inactive until the index is set, because activation loads the level under
    // that index. After several calls `popup` points to the newest tank's popup, while `fractions`
    // collects from all of them.
    FuelTank& MakeTank(engine::World& in, int index = 0) {
        engine::SceneObject& object = in.CreateObject("Fuel tank");
        object.SetActive(false);
        auto& tank = object.Add<FuelTank>();
        tank.fuelTankIndex = index;
        popup = &in.CreateObject("Popup").Add<DisplayRecorder>();
        tank.linkedPopup = popup;
        tank.OnFillValueChanged.Subscribe(engine::Callback<float>::Of(recordFraction));
        object.SetActive(true);
        return tank;
    }
    // The level is saved first, since the tank reads it while it is being made.
    FuelTank& TankAt(float level) {
        world.Preferences().SetFloat("FuelTankFill_0", level);
        return MakeTank(world);
    }

    DisplayRecorder* popup = nullptr;
    std::vector<float> fractions;
    std::function<void(float)> recordFraction = [this](float fraction) { fractions.push_back(fraction); };
};

// One change to a tank: level 2.5 with drain 0 means one canister is added and 3.5 is expected.
struct ChangeCase {
    float level;
    float drain;  // 0: add one canister instead
    bool succeeds;
    float levelAfter;
};

class TankChange : public FuelTankTest, public testing::WithParamInterface<ChangeCase> {};

// The capacity cuts 3.5 + 1 down to 4, and the bottom cuts 0.02 - 0.05 up to 0. A drain that gets
// less than it asked for still succeeds; only one from an empty tank fails.
INSTANTIATE_TEST_SUITE_P(Cases, TankChange,
                         testing::Values(ChangeCase{0, 0, true, 1}, ChangeCase{2.5f, 0, true, 3.5f},
                                         ChangeCase{3.5f, 0, true, 4},  // not 4.5
                                         ChangeCase{4, 0, true, 4}, ChangeCase{2, 0.05f, true, 1.95f},
                                         ChangeCase{0.02f, 0.05f, true, 0},  // more than is left
                                         ChangeCase{0, 0.05f, false, 0}));

TEST_P(TankChange, TheLevelStaysWithinTheCapacityAndIsAnnouncedAsAFraction) {
    const ChangeCase& change = GetParam();
    FuelTank& tank = TankAt(change.level);
    // This frame brings the announcement of the loaded level, which is then cleared so that only
    // the change's own announcement is counted.
    Frames(1);
    fractions.clear();

    // The comma makes the filling branch yield true, so both kinds of change can be compared with
    // `succeeds`.
    const bool succeeded = change.drain == 0 ? (tank.FillTank(), true) : tank.TryDrainTank(change.drain);

    EXPECT_EQ(succeeded, change.succeeds);
    EXPECT_FLOAT_EQ(tank.currentFillValue, change.levelAfter);
    if (change.succeeds) {
        // Exactly one announcement is expected even where nothing moves: a canister for a full
        // tank announces 4 / 4 = 1 again.
        EXPECT_THAT(fractions, ElementsAre(testing::FloatEq(change.levelAfter / 4)));
    } else {
        EXPECT_THAT(fractions, IsEmpty());
    }
    // The store has the new level without another frame having run.
    EXPECT_FLOAT_EQ(world.Preferences().Float("FuelTankFill_0"), change.levelAfter);
}

TEST_F(FuelTankTest, RemainingJobTicksAreTheWholeUnitsOfRoom) {
    // The room is rounded down: at 0.6 there are 3.4 units left, hence 3 ticks. At 3.9 there is no
    // whole unit left, yet the tank does not count as full.
    const std::pair<float, int> cases[] = {{0, 4}, {0.5f, 3}, {0.6f, 3}, {3.9f, 0}, {4, 0}};
    for (const auto& [level, ticks] : cases) {
        FuelTank& tank = TankAt(level);
        EXPECT_EQ(tank.GetRemainingJobTicksCount(), ticks) << level;
        EXPECT_EQ(tank.IsFull(), level == 4) << level;
    }
}

TEST_F(FuelTankTest, TheFirstFrameLinksThePopupAndAnnouncesTheLoadedLevelOnce) {
    FuelTank& tank = TankAt(1);
    EXPECT_THAT(fractions, IsEmpty());

    // Three frames rather than one show that the loaded level is not announced again; the canister
    // then takes 1 / 4 to 2 / 4.
    Frames(3);
    tank.FillTank();

    EXPECT_THAT(fractions, ElementsAre(0.25f, 0.5f));
    EXPECT_THAT(popup->shown, ElementsAre(0.25f, 0.5f));
}

TEST_F(FuelTankTest, AFreshInstallStartsEmptyWithoutAnyLogLine) {
    // Nothing is saved under the key here, which counts as level 0 and, unlike a damaged value, is
    // not reported.
    FuelTank& tank = MakeTank(world);
    Frames(1);

    EXPECT_EQ(tank.currentFillValue, 0);
    EXPECT_THAT(fractions, ElementsAre(0));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(FuelTankTest, EachTankKeepsItsLevelUnderItsOwnIndex) {
    // 12 begins with the 1 of the other tank, so the second check would fail if keys were matched
    // by their beginning.
    world.Preferences().SetFloat("FuelTankFill_12", 3);

    EXPECT_EQ(MakeTank(world, 12).currentFillValue, 3);
    EXPECT_EQ(MakeTank(world, 1).currentFillValue, 0);
}

TEST_F(FuelTankTest, TheSummaryAddsUpWhatEveryTankTookInAndGaveOut) {
    FuelTank& first = MakeTank(world, 0);
    FuelTank& second = MakeTank(world, 1);
    EXPECT_EQ(FuelTally::Of(world).canistersPoured, 0);
    EXPECT_EQ(FuelTally::Of(world).unitsRefuelled, 0);

    // The tally belongs to the world, so both tanks add to it: two canisters in, 0.25 + 1 units
    // out. It counts what was really given, not what was asked for.
    first.FillTank();
    first.TryDrainTank(0.25f);
    second.FillTank();
    second.TryDrainTank(2);  // gives out the one unit it holds
    second.TryDrainTank(2);  // gives nothing

    EXPECT_EQ(FuelTally::Of(world).canistersPoured, 2);
    EXPECT_EQ(FuelTally::Of(world).unitsRefuelled, 1.25f);

    // Each round pours in one unit and drains 20 x 0.05 = 1, so the first tank swings between 0.75
    // and 1.75 and no limit cuts in. Ten rounds add 10 to the 1.25; the tolerance is for the
    // rounding of 200 small steps.
    for (int canister = 0; canister < 10; ++canister) {
        first.FillTank();
        for (int step = 0; step < 20; ++step) {
            first.TryDrainTank(0.05f);
        }
    }
    EXPECT_EQ(FuelTally::Of(world).canistersPoured, 12);
    EXPECT_NEAR(FuelTally::Of(world).unitsRefuelled, 11.25f, 1e-4f);
}

TEST(FuelTankSaveTest, ALevelSurvivesARestartThroughTheSaveFile) {
    test::SaveFile save("fuel-restart");
    {
        engine::World first;
        first.SetPreferenceStore(std::make_unique<engine::SqlitePreferenceStore>(save.Path()));
        engine::SceneObject& object = first.CreateObject("Fuel tank");
        auto& tank = object.Add<FuelTank>();
        tank.FillTank();
        tank.FillTank();
        tank.FillTank();
        first.Tick(1.0f / 60);
        // This drain comes after the last frame, so it is up to the shutdown to bring the 2.5 into
        // the file. The block then ends the first world before the second opens the same file.
        tank.TryDrainTank(0.5f);
        first.Shutdown();
    }
    engine::World second;
    second.SetPreferenceStore(std::make_unique<engine::SqlitePreferenceStore>(save.Path()));
    auto& tank = second.CreateObject("Fuel tank").Add<FuelTank>();

    EXPECT_FLOAT_EQ(tank.currentFillValue, 2.5f);
}

// Two worlds in one process: a tank that goes with its own world's shutdown while another world
// was made later saves into its own world and leaves the other one's save alone.
TEST(FuelTankSaveTest, ATankShutDownWhileAnotherWorldIsCurrentWritesNothingThere) {
    auto first = std::make_unique<engine::World>();
    first->CreateObject("Fuel tank").Add<FuelTank>().FillTank();
    first->Tick(1.0f / 60);
    {
        // From here on the second world is the current one, so a tank that saved through the
        // current world would put its key in here.
        engine::World second;
        first->Shutdown();
        EXPECT_FALSE(second.Preferences().HasKey("FuelTankFill_0"));
    }
    // With the second world gone the first is current again, and its store still holds the one
    // canister after its shutdown.
    EXPECT_EQ(&engine::World::Current(), first.get());
    EXPECT_FLOAT_EQ(first->Preferences().Float("FuelTankFill_0"), 1);
}

// A run that fills the tank and is then killed, with no shutdown and no destroy hook: the level
// written by the last finished frame is in the file.
TEST(FuelTankSaveTest, ALevelSurvivesAProcessKilledWithoutShutdown) {
    test::SaveFile save("fuel-killed");
    // The process forks before any store is opened, because an SQLite connection must not be
    // carried over a fork.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto* world = new engine::World;  // never destroyed: the process dies under it
        world->SetPreferenceStore(std::make_unique<engine::SqlitePreferenceStore>(save.Path()));
        auto& tank = world->CreateObject("Fuel tank").Add<FuelTank>();
        tank.FillTank();
        tank.FillTank();
        world->Tick(1.0f / 60);
        // The level is 2 after the first finished frame and 1.75 after the second; the 2.75 of the
        // unfinished frame must not be expected in the file.
        tank.TryDrainTank(0.25f);
        world->Tick(1.0f / 60);
        tank.FillTank();  // this frame never ends
        kill(getpid(), SIGKILL);
    }
    int status = 0;
    // The file is opened only once the child is dead, so the two processes do not use it at the
    // same time.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::World next;
    next.SetPreferenceStore(std::make_unique<engine::SqlitePreferenceStore>(save.Path()));
    auto& tank = next.CreateObject("Fuel tank").Add<FuelTank>();

    EXPECT_FLOAT_EQ(tank.currentFillValue, 1.75f);
}

// A saved value as `write` leaves it in the store, the level the tank makes of it and the exact
// error line.
struct OddSaveCase {
    const char* name;
    std::function<void(engine::PreferenceStore&)> write;
    float level;
    const char* error;
};

class OddSave : public FuelTankTest, public testing::WithParamInterface<OddSaveCase> {};

// A value of another type reads as 0, even the int 3, which would fit the range. A float outside
// the range moves to the nearer end, and one that is not a number becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddSave,
    testing::Values(
        OddSaveCase{"Text", [](auto& store) { store.SetString("FuelTankFill_0", "full"); }, 0,
                    "Save: \"FuelTankFill_0\" holds a text, not a float; reading it as 0"},
        OddSaveCase{"Int", [](auto& store) { store.SetInt("FuelTankFill_0", 3); }, 0,
                    "Save: \"FuelTankFill_0\" holds an int, not a float; reading it as 0"},
        OddSaveCase{"Negative", [](auto& store) { store.SetFloat("FuelTankFill_0", -1.5f); }, 0,
                    "Save: fuel level -1.5 under \"FuelTankFill_0\" lies outside 0 to 4; using 0"},
        OddSaveCase{"OverCapacity", [](auto& store) { store.SetFloat("FuelTankFill_0", 6); }, 4,
                    "Save: fuel level 6 under \"FuelTankFill_0\" lies outside 0 to 4; using 4"},
        OddSaveCase{
            "NotANumber",
            [](auto& store) { store.SetFloat("FuelTankFill_0", std::numeric_limits<float>::quiet_NaN()); }, 0,
            "Save: fuel level nan under \"FuelTankFill_0\" lies outside 0 to 4; using 0"}),
    [](const testing::TestParamInfo<OddSaveCase>& info) { return info.param.name; });

TEST_P(OddSave, AValueTheGameNeverWritesIsCorrectedWithOneLine) {
    const OddSaveCase& odd = GetParam();
    odd.write(world.Preferences());

    // No frame is run: the correction and its single line belong to the loading of the level.
    FuelTank& tank = MakeTank(world);

    EXPECT_FLOAT_EQ(tank.currentFillValue, odd.level);
    EXPECT_THAT(log.Errors(), ElementsAre(odd.error));
    EXPECT_EQ(tank.GetRemainingJobTicksCount(), static_cast<int>(4 - odd.level));
}

}  // namespace
}  // namespace game
