/*
 * Starts the whole game on its default level against a real save file and checks what a player
 * would find: the stats, the interface texts and the error log. StationRun is one start of the
 * program; its constructor opens the save, registers a counter and loads the level, and Frames
 * then advances time. Tests that need an earlier state write it first, through a previous run or a
 * bare preference store, and close that before the next run opens the same file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/CaptureLogSink.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/scene/World.h"
#include "framework/events/EventController.h"
#include "game/flow/LevelController.h"
#include "game/services/GameStatsController.h"
#include "game/services/Level.h"
#include "game/services/PrefsWrapper.h"
#include "tests/game/flow/SaveFile.h"
#include "tests/support/DefaultStation.h"
#include "ui/screen/UIController.h"

namespace game {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// One start of the game on the embedded station level and a save file, as the headless runner does
// it: the save is opened first, so that the creation hooks of the level read it.
class StationRun {
public:
    // The flag lives outside the run and would carry over to the next one, so the constructor sets
    // it both ways, to false as well.
    explicit StationRun(const test::SaveFile& save, bool showPrefsChange = false) {
        PrefsWrapper::Fields().showPrefsChange = showPrefsChange;
        world.SetPreferenceStore(std::make_unique<engine::SqlitePreferenceStore>(save.Path()));
        // Registered before the level loads, since an initialization published during loading
        // would otherwise go uncounted.
        framework::EventController::AddListener(framework::ObservedEventType::LevelInitialized,
                                                framework::GameEventHandler::Of(countLevelInitialized));
        testing_support::LoadDefaultStation(world);
    }
    // Shuts the world down in the destructor body, while the counter and its callback still exist;
    // the members are destroyed only afterwards.
    ~StationRun() { world.Shutdown(); }
    StationRun(const StationRun&) = delete;
    StationRun& operator=(const StationRun&) = delete;

    void Frames(int frames) {
        for (int i = 0; i < frames; ++i) {
            // A fixed step of a sixtieth of a second, so results don't depend on how fast the test
            // machine runs.
            world.Tick(1.0f / 60);
        }
    }
    // Dereferenced without a check, so this and Ui need a loaded level with such a component
    // active.
    GameStatsController& Stats() { return *world.FindFirstActive<GameStatsController>(); }
    UIController& Ui() { return *world.FindFirstActive<UIController>(); }

    engine::World world;
    int levelsInitialized = 0;

private:
    // Captures this, which is one reason why a run can't be copied: a copy's callback would count
    // into the original.
    std::function<void(const std::any&)> countLevelInitialized = [this](const std::any&) {
        ++levelsInitialized;
    };
};

// The gold, the stored upgrade levels and the level counter on one line, to compare in one expectation.
std::string StatsLine(const engine::World& world) {
    const auto& stats = *world.FindFirstActive<GameStatsController>();
    return "gold " + std::to_string(stats.statsState.goldCount) + ", stack capacity level " +
           std::to_string(stats.GetStatLevel(GameStatType::StackCapacity)) + ", helper speed level " +
           std::to_string(stats.GetStatLevel(GameStatType::HelperSpeed)) + ", helper stack capacity level " +
           std::to_string(stats.GetStatLevel(GameStatType::HelperStackCapacity)) + ", level " +
           std::to_string(world.FindFirstActive<LevelController>()->CurrentLevelIndexRaw());
}

TEST(StationStartTest, AFreshInstallCreatesTheStationOnceAndShowsTheStartingState) {
    // Declared first so that it is destroyed last: the run closes before the folder with its save
    // is removed.
    test::SaveFile save("station-fresh");
    // In place before the run starts, so that errors logged while the level loads are caught too.
    engine::CaptureLogSink log;
    StationRun run(save);

    run.Frames(3);

    EXPECT_EQ(run.levelsInitialized, 1);
    const LevelController& levels = *run.world.FindFirstActive<LevelController>();
    ASSERT_NE(levels.CurrentLevel(), nullptr);
    EXPECT_EQ(levels.CurrentLevel()->Object().Name(), "Station");
    EXPECT_EQ(run.world.TargetFrameRate(), 60);
    EXPECT_EQ(StatsLine(run.world),
              "gold 0, stack capacity level 0, helper speed level 0, helper stack capacity level 0, level 0");
    const UIController& ui = run.Ui();
    EXPECT_EQ(ui.levelPanel.goldText->Content(), "0$");
    EXPECT_EQ(ui.upgradePanel.upgradeStackCapacityButton->visualElements.upgradePriceText->Content(), "30$");
    // The label counts from one while the stored level counts from zero, so level 0 reads "Lvl.1".
    EXPECT_EQ(ui.upgradePanel.upgradeHelperSpeedButton->visualElements.upgradeLevelText->Content(),
              "Helper Speed- Lvl.1");
    EXPECT_EQ(ui.upgradePanel.self->Node().LocalScale(), engine::Vec3(0, 0, 0));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(StationStartTest, ASecondRunStartsFromTheSavedState) {
    test::SaveFile save("station-twice");
    {
        StationRun first(save);
        first.Frames(2);
        // The upgrade costs 30 at level 0, so 130 gold leaves the 100 expected below, together
        // with level 1.
        first.Stats().TryChangeGoldCount(130);
        first.Ui().upgradePanel.upgradeStackCapacityButton->button->OnClick().Invoke();
        first.Frames(1);
        EXPECT_EQ(
            StatsLine(first.world),
            "gold 100, stack capacity level 1, helper speed level 0, helper stack capacity level 0, level 0");
    }
    // The inner scope has ended the first run by now, so this one gets its values from the file
    // and not from live objects.
    StationRun second(save);
    second.Frames(2);

    EXPECT_EQ(
        StatsLine(second.world),
        "gold 100, stack capacity level 1, helper speed level 0, helper stack capacity level 0, level 0");
    EXPECT_EQ(second.Ui().levelPanel.goldText->Content(), "100$");
    // The counter belongs to the run, so 1 means that this start initialized the level once.
    EXPECT_EQ(second.levelsInitialized, 1);
}

// Every reader of the save asks by key alone, so that a key the save lacks reads as 0.
TEST(StationStartTest, EveryReadOfTheSaveNamesTheKeyAlone) {
    test::SaveFile save("station-reads");
    engine::CaptureLogSink log;
    // Passing true makes the preference reads appear in the log, which is the only place where
    // this test can see them.
    StationRun run(save, true);
    run.Frames(2);

    std::vector<std::string> reads;
    for (const std::string& line : log.Texts()) {
        if (line.starts_with("PP.Get")) {
            reads.push_back(line);
        }
    }
    // Each also accepts an empty list, so these keys first prove that reads were logged at all.
    for (const char* read : {"PP.GetInt(CurrentLevel)", "PP.GetInt(GoldCount)", "PP.GetInt(UnlockableArea_8)",
                             "PP.GetInt(DoorJobsCompleted)", "PP.GetInt(UnlockableAreaProgress_0)",
                             "PP.GetFloat(FuelTankFill_0)"}) {
        EXPECT_THAT(reads, Contains(read));
    }
    // A second argument, such as a default value, would put a comma into the logged call.
    EXPECT_THAT(reads, Each(Not(HasSubstr(","))));
}

TEST(StationStartTest, ValuesTheGameNeverWritesAreCorrectedWithOneLineEach) {
    test::SaveFile save("station-odd");
    {
        // Committed and closed in a scope of its own before the run opens the same file.
        engine::SqlitePreferenceStore store(save.Path());
        store.SetString("GoldCount", "a lot");
        store.SetInt("StackCapacity", 99);
        store.SetInt("HelperSpeed", -4);
        store.Commit();
    }
    engine::CaptureLogSink log;
    StationRun run(save);
    run.Frames(2);

    // ElementsAre fixes both number and order, so a value reported twice would fail here. Level 99
    // falls back to 5, the last of rows 0 to 5, and -4 to row 0.
    EXPECT_THAT(
        log.Errors(),
        ElementsAre("Save: \"GoldCount\" holds a text, not an integer; reading it as 0",
                    "Save: level 99 under \"StackCapacity\" lies outside its table of 6 rows; using level 5",
                    "Save: level -4 under \"HelperSpeed\" lies outside its table of 5 rows; using level 0"));
    EXPECT_EQ(StatsLine(run.world),
              "gold 0, stack capacity level 5, helper speed level 0, helper stack capacity level 0, level 0");
    // Level 5 is the last row of the table, so there is no further price to show.
    EXPECT_EQ(run.Ui().upgradePanel.upgradeStackCapacityButton->visualElements.upgradePriceText->Content(),
              "MAX");
}

}  // namespace
}  // namespace game
