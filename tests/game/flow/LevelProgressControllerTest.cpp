/*
 * Checks how the level progress carries area states and job counts between the scene and the
 * preferences. Activating the controller loads the saved values and applies them to the areas;
 * RefreshData goes the other way, reading the live areas, saving their statuses and applying them
 * again. A status is 0 for a hidden area, 1 for one that is shown but locked and 2 for an unlocked
 * one. Most tests use the preferences of one test world, prepared before the scene is built, while
 * the last one runs two worlds in turn on one SQLite file to show what survives a restart.
 */
#include "game/flow/LevelProgressController.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/scene/World.h"
#include "tests/game/flow/SaveFile.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const CarJobType WHEELS = CarJobType::Wheels;
const CarJobType FUEL = CarJobType::Fuel;
const CarJobType DOOR = CarJobType::Door;
const CarJobType SPOILER = CarJobType::Spoiler;
const CarJobType MIRROR = CarJobType::Mirror;

// Stands in for a purchase area and writes down what the level progress does to it.
class RecordingArea : public engine::Component, public IUnlockableArea {
public:
    // Borrowed, and used without a null check in Lock and Unlock, so it has to be set before the
    // progress applies a status to this area.
    std::vector<std::string>* journal = nullptr;
    bool unlocked = false;

    bool IsUnlocked() const override { return unlocked; }
    // Changes the flag without a journal entry; the journal holds Lock and Unlock calls alone.
    void SetIsUnlocked(bool isUnlocked) override { unlocked = isUnlocked; }
    void Unlock() override {
        unlocked = true;
        journal->push_back(Object().Name() + " Unlock");
    }
    void Lock() override {
        unlocked = false;
        journal->push_back(Object().Name() + " Lock");
    }
};

// A level's purchase areas and its level progress, built in one world.
struct ProgressScene {
    // The areas keep the address of this member, so a scene must stay where it was built and must
    // not be copied or moved.
    std::vector<std::string> journal;
    // Runs parallel to areas: the same index means the same area, and it is also the number in the
    // "UnlockableArea_" key.
    std::vector<engine::SceneObject*> areaObjects;
    std::vector<RecordingArea*> areas;
    LevelProgressController* progress = nullptr;

    ProgressScene(engine::World& world, int areaCount) {
        for (int i = 0; i < areaCount; ++i) {
            engine::SceneObject& object = world.CreateObject("Area " + std::to_string(i));
            auto& area = object.Add<RecordingArea>();
            area.journal = &journal;
            areaObjects.push_back(&object);
            areas.push_back(&area);
        }
        engine::SceneObject& progression = world.CreateObject("Progression");
        // Activation applies the saved progress at once, so the area list has to be filled while
        // the object is still inactive.
        progression.SetActive(false);
        progress = &progression.Add<LevelProgressController>();
        for (engine::SceneObject* object : areaObjects) {
            progress->unlockableAreasGO.emplace_back(object);
        }
        progression.SetActive(true);
    }

    std::vector<bool> Visible() const {
        std::vector<bool> visible;
        for (const engine::SceneObject* object : areaObjects) {
            visible.push_back(object->IsActiveInScene());
        }
        return visible;
    }
};

class LevelProgressControllerTest : public testing_support::TestWorld {};

TEST_F(LevelProgressControllerTest, FreshInstallHidesAndLocksEveryAreaAndCountsNothing) {
    ProgressScene scene(world, 3);

    // These calls come from the activation inside the constructor: with no saved key every area
    // gets status 0.
    EXPECT_THAT(scene.journal, ElementsAre("Area 0 Lock", "Area 1 Lock", "Area 2 Lock"));
    EXPECT_THAT(scene.Visible(), ElementsAre(false, false, false));
    EXPECT_EQ(scene.progress->CarsRepaired(), 0);
    EXPECT_THAT(scene.progress->levelProgress.areaUnlockState, ElementsAre(0, 0, 0));
}

TEST_F(LevelProgressControllerTest, CompletedJobsCountPerKind) {
    ProgressScene scene(world, 0);

    scene.progress->RegisterCompletedJob({DOOR, WHEELS});
    // The value 9 names no known job and must be passed over without disturbing the others.
    scene.progress->RegisterCompletedJob({FUEL, SPOILER, MIRROR, MIRROR, static_cast<CarJobType>(9)});

    const LevelProgressData& counted = scene.progress->levelProgress;
    EXPECT_EQ(counted.completedWheelJobs, 1);
    EXPECT_EQ(scene.progress->CompletedDoorJobs(), 1);
    EXPECT_EQ(scene.progress->CompletedFuelJobs(), 1);
    EXPECT_EQ(scene.progress->CompletedSpoilerJobs(), 1);
    EXPECT_EQ(scene.progress->CompletedMirrorJobs(), 2);
    // This is the sum of all job counts, not the number of calls: 1 door, 1 wheels, 1 fuel, 1
    // spoiler and 2 mirrors make 6 from two calls.
    EXPECT_EQ(scene.progress->CarsRepaired(), 6);
    // Registering changes the counts in memory; they reach the preferences with RefreshData.
    EXPECT_FALSE(world.Preferences().HasKey("DoorJobsCompleted"));
}

// Signed overflow is undefined in C++, so both the single counter and the sum have to stop at the
// limit. The sum here would be twice the maximum plus 2.
TEST_F(LevelProgressControllerTest, CountersAtTheIntegerLimitDoNotWrap) {
    const int most = std::numeric_limits<int>::max();
    world.Preferences().SetInt("WheelJobsCompleted", most);
    world.Preferences().SetInt("FuelJobsCompleted", most);
    world.Preferences().SetInt("MirrorJobsCompleted", 2);
    ProgressScene scene(world, 0);

    scene.progress->RegisterCompletedJob({WHEELS});

    EXPECT_EQ(scene.progress->levelProgress.completedWheelJobs, most);
    EXPECT_EQ(scene.progress->CarsRepaired(), most);
}

TEST_F(LevelProgressControllerTest, AreaStatusIsReadLiveFromTheObjectItself) {
    ProgressScene scene(world, 3);
    scene.areaObjects[1]->SetActive(true);
    scene.areas[2]->unlocked = true;
    engine::SceneObject& parentOnly = Object("Parent");
    Object("Child", &parentOnly.Node()).Add<RecordingArea>();

    EXPECT_EQ(scene.progress->GetAreaStatus(*scene.areaObjects[0]),
              LevelProgressController::AREA_STATUS_DISABLED);
    EXPECT_EQ(scene.progress->GetAreaStatus(*scene.areaObjects[1]),
              LevelProgressController::AREA_STATUS_LOCKED);
    // This area is still hidden, so being unlocked takes precedence over not being visible.
    EXPECT_EQ(scene.progress->GetAreaStatus(*scene.areaObjects[2]),
              LevelProgressController::AREA_STATUS_UNLOCKED);
    // An area on a child does not count; the component has to sit on the object that is asked
    // about.
    EXPECT_EQ(scene.progress->GetAreaStatus(parentOnly), LevelProgressController::AREA_STATUS_DISABLED);
}

TEST_F(LevelProgressControllerTest, RefreshSavesRevealedAndBoughtAreasAndReappliesThem) {
    ProgressScene scene(world, 3);
    // Drops the locks from activation, leaving the calls made by the refresh.
    scene.journal.clear();
    scene.areaObjects[1]->SetActive(true);  // revealed
    scene.areas[2]->unlocked = true;        // bought while hidden

    scene.progress->RefreshData();

    // Reading with a default of -1 proves that the 0 was really written.
    EXPECT_EQ(world.Preferences().Int("UnlockableArea_0", -1), 0);
    EXPECT_EQ(world.Preferences().Int("UnlockableArea_1", -1), 1);
    EXPECT_EQ(world.Preferences().Int("UnlockableArea_2", -1), 2);
    EXPECT_THAT(scene.journal, ElementsAre("Area 0 Lock", "Area 1 Lock", "Area 2 Unlock"));
    // The bought area stays hidden after it is unlocked; status 1 is the one that leaves an area
    // showing.
    EXPECT_THAT(scene.Visible(), ElementsAre(false, true, false));
}

TEST_F(LevelProgressControllerTest, AnEntryWithoutAnAreaIsReportedAndTheOthersKeepTheirIndices) {
    Object("Not an area");
    engine::SceneObject& area = Object("Area");
    std::vector<std::string> journal;
    area.Add<RecordingArea>().journal = &journal;
    engine::SceneObject& progression = Object("Progression");
    progression.SetActive(false);
    auto& progress = progression.Add<LevelProgressController>();
    progress.unlockableAreasGO = {world.FindObject("Not an area"), &area};
    progression.SetActive(true);
    // Activation hid the area because nothing was saved for it. Showing it again makes the refresh
    // record status 1.
    area.SetActive(true);

    progress.RefreshData();

    EXPECT_THAT(log.Errors(),
                ElementsAre("LevelProgressController: unlockable area 0 holds no unlockable area; it "
                            "is left out of the saved progress"));
    // The bad entry writes no key, and the area after it keeps number 1 instead of moving up to 0.
    EXPECT_FALSE(world.Preferences().HasKey("UnlockableArea_0"));
    EXPECT_EQ(world.Preferences().Int("UnlockableArea_1"), 1);
}

// One run of the game on the save file: a world that loads it on creation and writes it at shutdown.
struct GameRun {
    engine::World world;

    explicit GameRun(const test::SaveFile& save) {
        world.SetPreferenceStore(std::make_unique<engine::SqlitePreferenceStore>(save.Path()));
    }
    // Runs before the world member is destroyed. A scene declared after the run is already gone by
    // then, since locals are destroyed in reverse order.
    ~GameRun() { world.Shutdown(); }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;
};

TEST(LevelProgressSaveTest, AreaStatusesAndJobCountsSurviveARestart) {
    test::SaveFile save("level-progress");
    {
        GameRun first(save);
        ProgressScene scene(first.world, 4);
        scene.areas[0]->unlocked = true;        // bought
        scene.areaObjects[1]->SetActive(true);  // revealed
        scene.areaObjects[3]->SetActive(true);  // revealed, then damaged in the file below
        scene.progress->RegisterCompletedJob({DOOR, WHEELS});
        scene.progress->RefreshData();
        // Has to follow RefreshData, which would otherwise overwrite it with 1. The value 7 is
        // none of the three statuses.
        first.world.Preferences().SetInt("UnlockableArea_3", 7);
    }
    {
        // The level has grown by one area since the save; every area starts visible as the level has it.
        GameRun second(save);
        ProgressScene scene(second.world, 5);

        // The unknown 7 is kept as read, and the area added since the save has no key and counts
        // as 0.
        EXPECT_THAT(scene.progress->levelProgress.areaUnlockState, ElementsAre(2, 1, 0, 7, 0));
        // Area 3 is missing on purpose: an unknown status leads to neither Lock nor Unlock, and
        // the area keeps the visibility it started with, as the next check shows.
        EXPECT_THAT(scene.journal, ElementsAre("Area 0 Unlock", "Area 1 Lock", "Area 2 Lock", "Area 4 Lock"));
        EXPECT_THAT(scene.Visible(), ElementsAre(false, true, false, true, false));
        EXPECT_TRUE(scene.areas[0]->IsUnlocked());
        EXPECT_EQ(scene.progress->CompletedDoorJobs(), 1);
        EXPECT_EQ(scene.progress->levelProgress.completedWheelJobs, 1);
        EXPECT_EQ(scene.progress->CarsRepaired(), 2);
        // Loading alone writes nothing; the new area would get its key at the next refresh.
        EXPECT_FALSE(second.world.Preferences().HasKey("UnlockableArea_4"));
    }
}

}  // namespace
}  // namespace game
