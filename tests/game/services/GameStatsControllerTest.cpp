/*
 * Checks how the stats controller loads, changes and saves the gold count and three upgrade
 * levels. The fixture writes a save straight into the store, brings a controller to life over it,
 * subscribes journals to its events and then turns on store tracing. Many tests make one call and
 * compare the whole log, which pins down both the content and the order of events and saves.
 * Parameterised suites cover gold changes, refused purchases and saved values that need correcting
 * on load.
 */
#include "game/services/GameStatsController.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/parsing/NumberText.h"
#include "game/services/PrefsWrapper.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Subscribers write their calls into the log, and the wrapper logs every store access, so the log
// is one journal of events and saves in the order they happened.
class GameStatsControllerTest : public testing_support::TestWorld {
protected:
    // The row index is the level, so three rows give levels 0 to 2. Each row pairs the stat's
    // value with a price, and the last row carries -1 because no level follows it.
    UpgradeValueStorage stackCapacityTable{{{3, 150}, {5, 300}, {7, -1}}};
    UpgradeValueStorage helperSpeedTable{{{1, 20}, {1.5f, -1}}};
    // With a single row, level 0 is also the last one, so this stat counts as maxed from the
    // start.
    UpgradeValueStorage helperStackCapacityTable{{{2, -1}}};

    std::function<void(int)> goldJournal = [](int gold) {
        engine::Log::Info("gold " + std::to_string(gold));
    };
    std::function<void(int, UpgradeData)> stackCapacityJournal = StatJournal("stack capacity");
    std::function<void(int, UpgradeData)> helperSpeedJournal = StatJournal("helper speed");
    std::function<void(int, UpgradeData)> helperStackCapacityJournal = StatJournal("helper stack capacity");

    // The name is captured by value because the returned function outlives this call. Level 1 with
    // the row {5, 300} is journalled as "stack capacity 1 (5, 300)".
    static std::function<void(int, UpgradeData)> StatJournal(std::string name) {
        return [name](int level, UpgradeData row) {
            engine::Log::Info(name + " " + std::to_string(level) + " (" +
                              framework::NumberText::Format(row.data) + ", " +
                              framework::NumberText::Format(row.price) + ")");
        };
    }

    // Builds the controller over the save as it stands, the way the level data does: fields first,
    // then the object comes to life.
    GameStatsController& MakeController() {
        engine::SceneObject& object = Object("GameStatsController");
        // The object stays inactive until the tables are set, because loading checks each saved
        // level against the row count of its table.
        object.SetActive(false);
        auto& controller = object.Add<GameStatsController>();
        controller.stackCapacityUpgradeValueStorage = &stackCapacityTable;
        controller.helperSpeedUpgradeValueStorage = &helperSpeedTable;
        controller.helperStackCapacityUpgradeValueStorage = &helperStackCapacityTable;
        object.SetActive(true);
        return controller;
    }

    // A controller with this saved state, its events journalled, the store committed and the log empty.
    GameStatsController& Journalled(GameStatsController::StatsState saved) {
        // The save has to be in place before the controller is made, since the controller reads it
        // on coming to life and not again when the store changes later.
        engine::PreferenceStore& store = world.Preferences();
        store.SetInt("GoldCount", saved.goldCount);
        store.SetInt("StackCapacity", saved.stackCapacityLevel);
        store.SetInt("HelperSpeed", saved.helperSpeedLevel);
        store.SetInt("HelperStackCapacity", saved.helperStackCapacityLevel);
        GameStatsController& controller = MakeController();
        controller.OnGoldCountChanged.Subscribe(engine::Callback<int>::Of(goldJournal));
        controller.OnStackCapacityValueChanged.Subscribe(
            engine::Callback<int, UpgradeData>::Of(stackCapacityJournal));
        controller.OnHelperSpeedValueChanged.Subscribe(
            engine::Callback<int, UpgradeData>::Of(helperSpeedJournal));
        controller.OnHelperStackCapacityValueChanged.Subscribe(
            engine::Callback<int, UpgradeData>::Of(helperStackCapacityJournal));
        // Committing settles the writes made above, so a later HasUncommittedChanges tells only
        // what the call under test did.
        store.Commit();
        // Tracing goes on and the log is emptied last, so the first line a test sees belongs to
        // its own call and not to the setup.
        PrefsWrapper::Fields().showPrefsChange = true;
        log.Clear();
        return controller;
    }

    // A save rewrites all four keys in this order, whichever value changed, so callers pass the
    // full expected state and not just the difference.
    static std::vector<std::string> Saves(int gold, int stackCapacity, int helperSpeed,
                                          int helperStackCapacity) {
        return {"PP.SetInt(GoldCount," + std::to_string(gold) + ")",
                "PP.SetInt(StackCapacity," + std::to_string(stackCapacity) + ")",
                "PP.SetInt(HelperSpeed," + std::to_string(helperSpeed) + ")",
                "PP.SetInt(HelperStackCapacity," + std::to_string(helperStackCapacity) + ")"};
    }
};

TEST_F(GameStatsControllerTest, FreshInstallLoadsZeroesAndAnnouncesNothing) {
    GameStatsController& controller = MakeController();
    controller.OnGoldCountChanged.Subscribe(engine::Callback<int>::Of(goldJournal));

    EXPECT_EQ(controller.statsState.goldCount, 0);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::StackCapacity), 0);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::HelperSpeed), 0);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::HelperStackCapacity), 0);
    // This test leaves store tracing off, so the reads made while loading add no lines here.
    EXPECT_THAT(log.Texts(), IsEmpty());
    // Missing keys are read as 0 without the zeroes being written back.
    EXPECT_FALSE(world.Preferences().HasUncommittedChanges());
}

TEST_F(GameStatsControllerTest, LoadsTheSavedState) {
    GameStatsController& controller = Journalled({120, 1, 1, 0});

    EXPECT_EQ(controller.statsState.goldCount, 120);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::StackCapacity), 1);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::HelperSpeed), 1);
    // The highest level is the row count minus one: 3 rows give 2 and 1 row gives 0. Level 1 is
    // therefore below the top for stack capacity but already the top of the two-row helper speed
    // table.
    EXPECT_EQ(controller.GetStatMaxLevel(GameStatType::StackCapacity), 2);
    EXPECT_EQ(controller.GetStatMaxLevel(GameStatType::HelperStackCapacity), 0);
    EXPECT_FALSE(controller.CheckIsStatMaxed(GameStatType::StackCapacity));
    EXPECT_TRUE(controller.CheckIsStatMaxed(GameStatType::HelperSpeed));
    EXPECT_TRUE(controller.CheckIsStatMaxed(GameStatType::HelperStackCapacity));
}

// One gold change and its outcome; for a refused change goldAfter equals gold.
struct GoldChangeCase {
    int gold;
    int delta;
    bool accepted;
    int goldAfter;
};

class GoldChangeTest : public GameStatsControllerTest, public testing::WithParamInterface<GoldChangeCase> {};

TEST_P(GoldChangeTest, GoldNeverGoesNegativeAndARefusedChangeTouchesNothing) {
    const GoldChangeCase& change = GetParam();
    // The stack capacity level of 1 shows that a gold change saves the levels as they were.
    GameStatsController& controller = Journalled({change.gold, 1, 0, 0});

    EXPECT_EQ(controller.TryChangeGoldCount(change.delta), change.accepted);

    EXPECT_EQ(controller.statsState.goldCount, change.goldAfter);
    if (change.accepted) {
        // The event comes before the save, and an accepted change of 0 goes through both just like
        // any other.
        std::vector<std::string> expected{"gold " + std::to_string(change.goldAfter)};
        const auto saves = Saves(change.goldAfter, 1, 0, 0);
        expected.insert(expected.end(), saves.begin(), saves.end());
        EXPECT_EQ(log.Texts(), expected);
    } else {
        EXPECT_THAT(log.Texts(), IsEmpty());
        EXPECT_FALSE(world.Preferences().HasUncommittedChanges());
    }
}

// The cases sit on both sides of each limit. From 3 gold, -3 lands on 0 and is accepted, while -4
// would give -1 and is refused. One below the largest int, adding 1 still fits, while adding 2
// would overflow and leaves the gold as it was.
INSTANTIATE_TEST_SUITE_P(Cases, GoldChangeTest,
                         testing::Values(GoldChangeCase{3, -5, false, 3}, GoldChangeCase{3, -4, false, 3},
                                         GoldChangeCase{3, -3, true, 0}, GoldChangeCase{3, 0, true, 3},
                                         GoldChangeCase{0, 0, true, 0}, GoldChangeCase{3, 40, true, 43},
                                         GoldChangeCase{std::numeric_limits<int>::max() - 1, 1, true,
                                                        std::numeric_limits<int>::max()},
                                         GoldChangeCase{std::numeric_limits<int>::max() - 1, 2, false,
                                                        std::numeric_limits<int>::max() - 1}));

TEST_F(GameStatsControllerTest, ASuccessfulPurchaseAnnouncesAndSavesInOrder) {
    GameStatsController& controller = Journalled({200, 0, 1, 0});

    EXPECT_TRUE(controller.TryBuyStatUpgrade(GameStatType::StackCapacity, 150));

    // Payment is a complete gold change of its own: 200 - 150 = 50 is announced and saved while
    // stack capacity is still at level 0.
    std::vector<std::string> expected{"gold 50"};
    for (const auto& save : Saves(50, 0, 1, 0)) {
        expected.push_back(save);
    }
    // Raising the level then announces all three stats and the gold again, although only stack
    // capacity moved. Listeners must therefore expect "gold 50" twice for one purchase.
    expected.insert(expected.end(), {"stack capacity 1 (5, 300)", "helper speed 1 (1.5, -1)",
                                     "helper stack capacity 0 (2, -1)", "gold 50"});
    // The second save differs from the first only in the stack capacity level, now 1.
    for (const auto& save : Saves(50, 1, 1, 0)) {
        expected.push_back(save);
    }
    EXPECT_EQ(log.Texts(), expected);
}

TEST_F(GameStatsControllerTest, GoldEqualToThePriceBuysTheLevel) {
    GameStatsController& controller = Journalled({150, 0, 0, 0});

    // The boundary case: 150 - 150 leaves exactly 0, which is allowed because only a negative
    // result is refused.
    EXPECT_TRUE(controller.TryBuyStatUpgrade(GameStatType::StackCapacity, 150));

    EXPECT_EQ(controller.statsState.goldCount, 0);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::StackCapacity), 1);
}

// A purchase that must fail, with the name that labels it in the test output.
struct RefusedPurchaseCase {
    const char* name;
    GameStatType stat;
    int price;
};

class RefusedPurchaseTest : public GameStatsControllerTest,
                            public testing::WithParamInterface<RefusedPurchaseCase> {};

TEST_P(RefusedPurchaseTest, RefusesAndTouchesNothing) {
    // Stack capacity at its last row, helper speed below it, a single-row helper stack capacity table.
    GameStatsController& controller = Journalled({100, 2, 0, 0});

    EXPECT_FALSE(controller.TryBuyStatUpgrade(GetParam().stat, GetParam().price));

    EXPECT_EQ(controller.statsState.goldCount, 100);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::StackCapacity), 2);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::HelperSpeed), 0);
    EXPECT_EQ(controller.GetStatLevel(GameStatType::HelperStackCapacity), 0);
    // A refusal has to come before the payment step, because that step would already have logged a
    // gold event and four saves.
    EXPECT_THAT(log.Texts(), IsEmpty());
    EXPECT_FALSE(world.Preferences().HasUncommittedChanges());
}

// Price 0 on a maxed stat shows that the level alone is enough to refuse, as any amount of gold
// would cover it. Helper speed is at level 0 of 1, so its cases fail on gold: 101 is one more than
// the 100 held, and subtracting the smallest int would add 2147483648, more than an int can hold.
// The last case casts a number that matches none of the stats.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedPurchaseTest,
    testing::Values(RefusedPurchaseCase{"MaximumLevelAtPrice0", GameStatType::StackCapacity, 0},
                    RefusedPurchaseCase{"MaximumLevelAtAnyPrice", GameStatType::StackCapacity, 10},
                    RefusedPurchaseCase{"SingleRowTable", GameStatType::HelperStackCapacity, 0},
                    RefusedPurchaseCase{"NotEnoughGold", GameStatType::HelperSpeed, 101},
                    RefusedPurchaseCase{"RefundBeyondTheIntegerRange", GameStatType::HelperSpeed,
                                        std::numeric_limits<int>::min()},
                    RefusedPurchaseCase{"StatOutsideTheEnumeration", static_cast<GameStatType>(3), 0}),
    [](const testing::TestParamInfo<RefusedPurchaseCase>& info) { return info.param.name; });

TEST_F(GameStatsControllerTest, StatOutsideTheEnumerationReadsMinusOne) {
    GameStatsController& controller = MakeController();
    // Level 0 is a real level, so -1 is what tells an unknown stat apart from one that has not
    // been upgraded.
    const auto outside = static_cast<GameStatType>(-1);

    EXPECT_EQ(controller.GetStatLevel(outside), -1);
    EXPECT_EQ(controller.GetStatMaxLevel(outside), -1);
    EXPECT_FALSE(controller.TryIncreaseStatLevel(outside));
}

TEST_F(GameStatsControllerTest, IncreasingTheLastLevelSucceedsWithoutMovingAndStillAnnouncesAndSaves) {
    GameStatsController& controller = Journalled({5, 2, 0, 0});

    // A purchase is refused at the last row, but this direct call goes through at level 2 of 2.
    // The level stays put, and the full round of events and one save still follow.
    controller.ChangeStatValue(GameStatType::StackCapacity);

    EXPECT_EQ(controller.GetStatLevel(GameStatType::StackCapacity), 2);
    std::vector<std::string> expected{"stack capacity 2 (7, -1)", "helper speed 0 (1, 20)",
                                      "helper stack capacity 0 (2, -1)", "gold 5"};
    for (const auto& save : Saves(5, 2, 0, 0)) {
        expected.push_back(save);
    }
    EXPECT_EQ(log.Texts(), expected);
}

TEST_F(GameStatsControllerTest, ResetSavesZeroesWithoutAnnouncing) {
    GameStatsController& controller = Journalled({80, 2, 1, 0});

    controller.ResetUpgradesLevel();

    // Reset clears the gold along with the levels. The exact match also proves silence, since an
    // event would have put its own line among the four saves.
    EXPECT_EQ(log.Texts(), Saves(0, 0, 0, 0));
    EXPECT_EQ(controller.statsState.goldCount, 0);
}

TEST_F(GameStatsControllerTest, AddGoldTestAddsFifty) {
    GameStatsController& controller = Journalled({7, 0, 0, 0});

    // Adds to what is there and does not replace it: 7 + 50 = 57.
    controller.AddGoldTest();

    EXPECT_EQ(controller.statsState.goldCount, 57);
}

// Values the game never writes: each is corrected in memory with one log line, and the file keeps the
// odd value until the next save overwrites it.
struct OddSaveCase {
    const char* name;
    // Puts the odd value directly into the store, since the controller itself would not write it.
    std::function<void(engine::PreferenceStore&)> write;
    // The state expected in memory after correction, in the order gold, stack capacity, helper
    // speed, helper stack capacity.
    GameStatsController::StatsState loaded;
    // The complete error line, compared as a whole, so a change of wording in the controller has
    // to be made here too.
    const char* line;
};

class OddSaveTest : public GameStatsControllerTest, public testing::WithParamInterface<OddSaveCase> {};

TEST_P(OddSaveTest, IsCorrectedWithOneLogLine) {
    GetParam().write(world.Preferences());
    // Committed first, so that the last check shows whether loading itself wrote anything.
    world.Preferences().Commit();

    const GameStatsController& controller = MakeController();

    const GameStatsController::StatsState& loaded = GetParam().loaded;
    EXPECT_EQ(controller.statsState.goldCount, loaded.goldCount);
    EXPECT_EQ(controller.statsState.stackCapacityLevel, loaded.stackCapacityLevel);
    EXPECT_EQ(controller.statsState.helperSpeedLevel, loaded.helperSpeedLevel);
    EXPECT_EQ(controller.statsState.helperStackCapacityLevel, loaded.helperStackCapacityLevel);
    // ElementsAre with one argument also fails on a second error line, so values that were fine
    // must load without complaint.
    EXPECT_THAT(log.Errors(), ElementsAre(GetParam().line));
    EXPECT_FALSE(world.Preferences().HasUncommittedChanges());
}

// A value of the wrong type is not converted: 2.5 reads as 0, not 2. Levels are moved to the
// nearest row, so 7 in a table of 3 rows becomes 2 and -3 becomes 0. The gold of 9 beside the bad
// level is kept, which shows that each key is corrected on its own.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddSaveTest,
    testing::Values(
        OddSaveCase{"TextGold",
                    [](engine::PreferenceStore& store) { store.SetString("GoldCount", "lots"); },
                    {0, 0, 0, 0},
                    "Save: \"GoldCount\" holds a text, not an integer; reading it as 0"},
        OddSaveCase{"FloatGold",
                    [](engine::PreferenceStore& store) { store.SetFloat("GoldCount", 2.5f); },
                    {0, 0, 0, 0},
                    "Save: \"GoldCount\" holds a float, not an integer; reading it as 0"},
        OddSaveCase{"NegativeGold",
                    [](engine::PreferenceStore& store) { store.SetInt("GoldCount", -40); },
                    {0, 0, 0, 0},
                    "Save: gold -40 under \"GoldCount\" is negative; starting with 0 gold"},
        OddSaveCase{"LevelBeyondTable",
                    [](engine::PreferenceStore& store) {
                        store.SetInt("GoldCount", 9);
                        store.SetInt("StackCapacity", 7);
                    },
                    {9, 2, 0, 0},
                    "Save: level 7 under \"StackCapacity\" lies outside its table of 3 rows; using level 2"},
        OddSaveCase{"NegativeLevel",
                    [](engine::PreferenceStore& store) { store.SetInt("HelperSpeed", -3); },
                    {0, 0, 0, 0},
                    "Save: level -3 under \"HelperSpeed\" lies outside its table of 2 rows; using level 0"}),
    [](const testing::TestParamInfo<OddSaveCase>& info) { return info.param.name; });

TEST_F(GameStatsControllerTest, ALevelCorrectedOnLoadIsSavedWithTheNextChange) {
    world.Preferences().SetInt("StackCapacity", 7);
    world.Preferences().Commit();
    GameStatsController& controller = MakeController();

    // Any accepted gold change will do, because a save writes all four keys and so carries the
    // corrected level 2 over the stored 7.
    controller.TryChangeGoldCount(1);

    EXPECT_EQ(world.Preferences().Int("StackCapacity"), 2);
}

}  // namespace
}  // namespace game
