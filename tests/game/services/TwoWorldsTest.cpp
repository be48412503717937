#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/World.h"
#include "game/areas/FuelTank.h"
#include "game/areas/PurchaseArea.h"
#include "game/services/GameStatsController.h"
#include "tests/support/DefaultStation.h"

// Two worlds in one process, as balance runs and tools have them: whatever the code of one world
// reaches without a reference (the save, the singletons) is that world's, whichever was made last.
namespace game {
namespace {

// Pays itself 5 gold every frame through the gold controller it finds.
class GoldProbe : public engine::Component {
public:
    GameStatsController* found = nullptr;

protected:
    void OnFrame() override {
        found = GameStatsController::Instance();
        if (found != nullptr) {
            found->TryChangeGoldCount(5);
        }
    }
};

struct Station {
    GameStatsController* stats = nullptr;
    GoldProbe* probe = nullptr;

    explicit Station(engine::World& world)
        : stats(&world.CreateObject("GameStatsController").Add<GameStatsController>()),
          probe(&world.CreateObject("Probe").Add<GoldProbe>()) {}
};

TEST(TwoWorlds, AFrameOfEitherWritesItsOwnSaveAndFindsItsOwnSingletons) {
    engine::World a;
    const Station inA(a);
    engine::World b;
    const Station inB(b);

    a.Tick(1.0f / 60);
    EXPECT_EQ(inA.probe->found, inA.stats);
    EXPECT_EQ(a.Preferences().Int(GameStatsController::GOLD_COUNT_PREFS_KEY), 5);
    EXPECT_EQ(b.Preferences().Int(GameStatsController::GOLD_COUNT_PREFS_KEY), 0);

    b.Tick(1.0f / 60);
    b.Tick(1.0f / 60);
    EXPECT_EQ(inB.probe->found, inB.stats);
    EXPECT_EQ(b.Preferences().Int(GameStatsController::GOLD_COUNT_PREFS_KEY), 10);
    EXPECT_EQ(a.Preferences().Int(GameStatsController::GOLD_COUNT_PREFS_KEY), 5);
}

// The values only written when their objects go: a shutdown of the older world saves them into
// its own save while the newer one exists, and leaves the newer one's save alone.
TEST(TwoWorlds, DestroyHooksOfTheOlderWorldSaveIntoItsOwnSave) {
    engine::World a;
    auto& tank = a.CreateObject("Fuel tank").Add<FuelTank>();
    auto& area = a.CreateObject("Purchase area").Add<PurchaseArea>();
    area.purchaseAreaIndex = 3;
    a.Tick(1.0f / 60);
    tank.currentFillValue = 3;
    area.purchaseProgress = 7;
    engine::World b;

    a.Shutdown();

    EXPECT_FLOAT_EQ(a.Preferences().Float("FuelTankFill_0"), 3);
    EXPECT_EQ(a.Preferences().Int("UnlockableAreaProgress_3"), 7);
    EXPECT_FALSE(b.Preferences().HasKey("FuelTankFill_0"));
    EXPECT_FALSE(b.Preferences().HasKey("UnlockableAreaProgress_3"));
}

// Building the station into the older world and playing it: the managers made on first use (the
// bus, the routine host) and every save go to that world; the newer one stays empty.
TEST(TwoWorlds, AStationBuiltAndPlayedInTheOlderWorldLeavesTheNewerOneEmpty) {
    engine::World a;
    engine::World b;

    testing_support::LoadDefaultStation(a);
    for (int frame = 0; frame < 120; ++frame) {
        a.Tick(1.0f / 60);
    }

    EXPECT_EQ(b.ObjectCount(), 0u);
    EXPECT_FALSE(b.Preferences().HasKey(GameStatsController::GOLD_COUNT_PREFS_KEY));
    EXPECT_NE(a.FindObject("EventController"), nullptr);
}

}  // namespace
}  // namespace game
