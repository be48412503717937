/*
 * Builds a LevelController over small template levels in a test world and checks which level it
 * creates for the saved counter, how long the previous level survives, what goes back to the
 * preferences and what is logged. A test writes the save first, then makes the controller, which
 * takes the counter from the preferences as it is set up, and then calls CreateLevel or one of the
 * debug and reset methods. Frames and Seconds move the world on, so that delayed destruction and
 * first-frame work can happen. The last tests do without the controller's own calls and look at a
 * level placed by hand, wait positions and the game sequence.
 */
#include "game/flow/LevelController.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/events/EventController.h"
#include "game/flow/GameSequenceController.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;

class LevelControllerTest : public testing_support::TestWorld {
protected:
    int levelsInitialized = 0;
    // Captures this, so the count belongs to the fixture object of the running test; googletest
    // builds a new one per test and each count starts at zero.
    std::function<void(const std::any&)> countLevelInitialized = [this](const std::any&) {
        ++levelsInitialized;
    };

    // The component types have to be known to the world before a test creates objects with them,
    // and the listener has to be in place before the first level starts, or its event would be
    // missed.
    void SetUp() override {
        engine::types::TypeRegistry registry;
        app::RegisterAllComponents(registry);
        registry.AddComponentTypesTo(world);
        framework::EventController::AddListener(framework::ObservedEventType::LevelInitialized,
                                                framework::GameEventHandler::Of(countLevelInitialized));
    }

    // Templates made here do not show up in LevelsInScene; a level appears there once the
    // controller has created it from its template, under the template's name.
    engine::SceneObject& LevelTemplate(const std::string& name) {
        engine::SceneObject& root = world.CreateTemplateObject(name);
        root.Add<Level>();
        return root;
    }

    // Three levels played once and two looped ones, over the save as it stands.
    LevelController& MakeController(int alwaysCreatedIndex = -1) {
        engine::SceneObject& object = Object("LevelController");
        // The object stays inactive while the lists and the index are filled, so whatever the
        // controller does on activation finds its configuration complete.
        object.SetActive(false);
        auto& controller = object.Add<LevelController>();
        for (const char* name : {"Level 0", "Level 1", "Level 2"}) {
            controller.levelTemplates.emplace_back(&LevelTemplate(name));
        }
        for (const char* name : {"Looped 0", "Looped 1"}) {
            controller.loopedLevelTemplates.emplace_back(&LevelTemplate(name));
        }
        // -1 means no override, the same value that ResetLevelState puts back.
        controller.alwaysCreatedIndex = alwaysCreatedIndex;
        object.SetActive(true);
        return controller;
    }

    // Call this before MakeController: a controller that already exists has taken its counter from
    // the earlier state of the preferences.
    void Save(int levelIndex) {
        world.Preferences().SetInt("CurrentLevel", levelIndex);
        world.Preferences().Commit();
    }

    // Looks at root objects alone and keeps duplicates, so two live copies of one template give
    // the same name twice.
    std::vector<std::string> LevelsInScene() const {
        std::vector<std::string> names;
        for (engine::SceneObject* root : world.RootObjects()) {
            if (root->IsInScene() && root->Get<Level>() != nullptr) {
                names.push_back(root->Name());
            }
        }
        return names;
    }
};

struct SelectionCase {
    int counter;
    const char* level;
};

class LevelSelectionTest : public LevelControllerTest, public testing::WithParamInterface<SelectionCase> {};

TEST_P(LevelSelectionTest, TheSavedCounterSelectsTheLevel) {
    Save(GetParam().counter);
    LevelController& controller = MakeController();

    controller.CreateLevel(0);

    ASSERT_NE(controller.CurrentLevel(), nullptr);
    EXPECT_EQ(controller.CurrentLevel()->Object().Name(), GetParam().level);
    // The raw index stays the saved counter even when a looped level is chosen: for counter 9 the
    // level is "Looped 0" but the index is still 9.
    EXPECT_EQ(controller.CurrentLevelIndexRaw(), GetParam().counter);
}

// Counters 0 to 2 pick from the three levels directly. From 3 on the looped list is used at
// (counter - 3) modulo 2: 3 gives 0, 4 gives 1, 5 gives 2 modulo 2 = 0, and 9 gives 6 modulo 2 =
// 0.
INSTANTIATE_TEST_SUITE_P(WorkedExample, LevelSelectionTest,
                         testing::Values(SelectionCase{0, "Level 0"}, SelectionCase{1, "Level 1"},
                                         SelectionCase{2, "Level 2"}, SelectionCase{3, "Looped 0"},
                                         SelectionCase{4, "Looped 1"}, SelectionCase{5, "Looped 0"},
                                         SelectionCase{6, "Looped 1"}, SelectionCase{9, "Looped 0"}));

TEST_F(LevelControllerTest, FreshInstallCreatesTheFirstLevelAndAnnouncesItOnce) {
    LevelController& controller = MakeController();

    controller.CreateLevel(0);
    // More than one frame, so a level that announced itself on every frame would be caught.
    Frames(3);

    EXPECT_THAT(LevelsInScene(), ElementsAre("Level 0"));
    EXPECT_EQ(levelsInitialized, 1);
}

// Without the override, counter 4 would give (4 - 3) modulo 2 = 1, "Looped 1". The override
// changes the choice of template but neither the counter in memory nor the one in the save.
TEST_F(LevelControllerTest, AlwaysCreatedIndexWinsOverTheSaveAndLeavesItAlone) {
    Save(4);
    LevelController& controller = MakeController(2);

    controller.CreateLevel(0);
    Frames(1);

    EXPECT_EQ(controller.CurrentLevel()->Object().Name(), "Level 2");
    EXPECT_EQ(controller.currentLevelIndex, 4);
    EXPECT_EQ(world.Preferences().Int("CurrentLevel"), 4);
}

TEST_F(LevelControllerTest, DelayZeroKeepsTheOldLevelAndADelayDestroysItLater) {
    Save(1);
    LevelController& controller = MakeController();
    controller.CreateLevel(0);
    controller.CreateLevel(0);
    Frames(1);
    EXPECT_THAT(LevelsInScene(), ElementsAre("Level 1", "Level 1"));

    // Three levels now exist: two left by the calls with delay zero and the new one. At 0.4 s the
    // 0.5 s delay is still running; at 0.6 s it is over and one level is gone, not both older
    // ones.
    controller.CreateLevel(0.5f);
    Seconds(0.4f);
    EXPECT_EQ(LevelsInScene().size(), 3u);
    Seconds(0.2f);
    EXPECT_EQ(LevelsInScene().size(), 2u);
}

TEST_F(LevelControllerTest, ADelayWithoutALevelDestroysNothing) {
    LevelController& controller = MakeController();
    engine::SceneObject& bystander = Object("Bystander");

    // There is no previous level here, so the delay has nothing to act on. Waiting 0.3 s goes well
    // past it and shows that neither the new level nor an unrelated object is taken instead.
    controller.CreateLevel(0.1f);
    Seconds(0.3f);

    EXPECT_THAT(LevelsInScene(), ElementsAre("Level 0"));
    EXPECT_FALSE(bystander.IsDestroyed());
}

TEST_F(LevelControllerTest, DestroyCurrentLevelForgetsIt) {
    LevelController& controller = MakeController();
    controller.CreateLevel(0);

    controller.DestroyCurrentLevel();
    Frames(1);

    EXPECT_EQ(controller.CurrentLevel(), nullptr);
    EXPECT_TRUE(LevelsInScene().empty());
}

// The reset writes 0 to the save and clears the override, but the counter held in memory stays 5.
// The next increase therefore saves 5 + 1 = 6, not 1.
TEST_F(LevelControllerTest, ResetThenIncreaseSavesTheOldCounterPlusOne) {
    Save(5);
    LevelController& controller = MakeController(3);

    controller.ResetLevelState();
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(world.Preferences().Int("CurrentLevel", -1), 0);
    EXPECT_EQ(controller.alwaysCreatedIndex, -1);

    controller.IncreaseCurrentLevelIndex();
    EXPECT_EQ(world.Preferences().Int("CurrentLevel"), 6);
}

TEST_F(LevelControllerTest, DebugCycleReplacesTheLevelTwentyFiveTimes) {
    LevelController& controller = MakeController();
    controller.CreateLevel(0);

    controller.TestLevels();
    // The first step runs at once: a new level, the previous one still there for 0.15 s.
    EXPECT_EQ(LevelsInScene().size(), 2u);
    Seconds(0.2f);
    EXPECT_EQ(LevelsInScene().size(), 1u);
    // At 0.45 s three levels have announced themselves: the one from CreateLevel and those of the
    // first two steps.
    Seconds(0.25f);
    EXPECT_EQ(levelsInitialized, 3);
    Seconds(7);

    // One level from CreateLevel plus 25 from the cycle. The counter went from 0 to 25, and the
    // last level matches counter 25, so a step raises the counter before it creates.
    EXPECT_EQ(levelsInitialized, 26);
    EXPECT_EQ(LevelsInScene().size(), 1u);
    EXPECT_EQ(world.Preferences().Int("CurrentLevel"), 25);
    // Counter 25: past the three levels by 22, and 22 modulo 2 is 0.
    EXPECT_EQ(controller.CurrentLevel()->Object().Name(), "Looped 0");
}

TEST_F(LevelControllerTest, NoTemplateForTheCounterIsReportedAndCreatesNothing) {
    LevelController& controller = MakeController();
    // Counter 3 is the first that needs the looped list. With that list empty, a modulo by its
    // size would divide by zero, so the controller has to notice this before it computes an index.
    controller.loopedLevelTemplates.clear();
    controller.currentLevelIndex = 3;

    controller.CreateLevel(0);

    EXPECT_EQ(controller.CurrentLevel(), nullptr);
    EXPECT_THAT(log.Errors(),
                ElementsAre("LevelController: no level template for level 3 (3 levels, 0 looped levels)"));
}

TEST_F(LevelControllerTest, NegativeSavedCounterStartsAtLevelZero) {
    Save(-2);
    LevelController& controller = MakeController();

    // The correction and its message come while the controller is set up; no level has been asked
    // for yet.
    EXPECT_EQ(controller.currentLevelIndex, 0);
    EXPECT_THAT(log.Errors(),
                ElementsAre("Save: level -2 under \"CurrentLevel\" is negative; starting at level 0"));
}

// No controller takes part: the level raises both its own event and the global one by itself, and
// the later frames must not repeat them.
TEST_F(LevelControllerTest, ALevelInTheSceneStartsItselfOnItsFirstFrameOnce) {
    engine::SceneObject& root = Object("Placed level");
    auto& level = root.Add<Level>();
    int ownEvent = 0;
    auto countOwn = [&ownEvent] { ++ownEvent; };
    level.OnLevelInitialized.Subscribe(engine::Callback<>::Of(countOwn));

    Frames(3);

    EXPECT_EQ(ownEvent, 1);
    EXPECT_EQ(levelsInitialized, 1);
}

TEST_F(LevelControllerTest, DriverWaitPositionsAreWorldPositionsInTheCopy) {
    engine::SceneObject& levelTemplate = world.CreateTemplateObject("Level 0");
    auto& level = levelTemplate.Add<Level>();
    levelTemplate.Node().SetPosition({10, 0, 0});
    engine::SceneObject& waitPosition = world.CreateTemplateObject("Slot 0 wait");
    waitPosition.Node().SetParent(&levelTemplate.Node(), false);
    // Set after the parenting, so this is an offset from the level root: (10, 0, 0) + (1, 0, 2)
    // gives the expected (11, 0, 2).
    waitPosition.Node().SetLocalPosition({1, 0, 2});
    level.driverWaitPositions.emplace_back(&waitPosition);
    LevelController& controller = MakeController();
    // Replacing the entry after activation works because the list is read when CreateLevel runs.
    controller.levelTemplates[0] = &levelTemplate;

    controller.CreateLevel(0);

    EXPECT_EQ(controller.CurrentLevel()->GetDriverWaitPosition(0), engine::Vec3(11, 0, 2));
    // Slot 1 has no entry, so the level reports it and falls back to its own position.
    EXPECT_EQ(controller.CurrentLevel()->GetDriverWaitPosition(1), engine::Vec3(10, 0, 0));
    EXPECT_THAT(log.Errors(), ElementsAre("Level \"Level 0\": no driver wait position for car slot 1"));
}

TEST_F(LevelControllerTest, GameSequenceFixesTheFrameRateAndCreatesTheLevelOnItsFirstFrame) {
    LevelController& controller = MakeController();
    Object("GameSequenceController").Add<GameSequenceController>();

    // The frame rate is fixed as soon as the component is added, while the level waits for a
    // frame; the null check before Frames would fail if creation happened at once.
    EXPECT_EQ(world.TargetFrameRate(), 60);
    EXPECT_EQ(controller.CurrentLevel(), nullptr);
    Frames(2);

    EXPECT_THAT(LevelsInScene(), ElementsAre("Level 0"));
    EXPECT_EQ(levelsInitialized, 1);
}

}  // namespace
}  // namespace game
