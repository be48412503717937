/*
 * Runs the whole autopilot, from choosing an errand to holding the stick over, in small stations
 * where the way, the timing and the outcome can be worked out by hand. Each test places its areas,
 * adds the autopilot with Engage and lets frames pass until the player has done the work or the
 * time is up. The results are read from the areas, the tank, the stack and the gold, not from the
 * autopilot. Areas are also switched off, broken or added halfway, to see it change its mind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "app/autopilot/Autopilot.h"
#include "game/cars/CarRefuelJobController.h"
#include "tests/app/autopilot/AutopilotFixture.h"

namespace app {
namespace {

using game::StackItemType;

// The autopilot walking a station built in code.
class AutopilotTest : public test_support::AutopilotFixture {
protected:
    void Engage() {
        Object("Autopilot").Add<Autopilot>();
        Start();
    }

    // Ticks until `done` holds, for at most `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float waited = 0; waited < seconds && !done(); waited += FRAME) {
            Frames(1);
        }
        return done();
    }

    // The ground plane's second coordinate is the world's z, so a y above 2 in the tests means
    // more than 2 m walked forward.
    glm::vec2 PlayerSpot() const { return Footprint::Ground(player.Node().Position()); }
};

TEST_F(AutopilotTest, FillsAnEmptyTankThenRefuelsACarWithEmptyHandsAndTheHoseGoesBack) {
    Dumpster({10, 0, 0});
    const FuelStation station = Fuel({0, 0, -10}, 0);
    engine::SceneObject& car = Object("Car");
    // The car stays inactive until its job has its target count and its refuel area, so it first
    // becomes active fully wired.
    car.SetActive(false);
    auto& job = car.Add<game::CarRefuelJobController>();
    job.targetCompletedActivityCount = 1;
    auto& refuel = Area<game::RefuelArea>({0, 0, 8}, {1.6f, 2, 1.2f}, "Refuel");
    refuel.Node().SetParent(&car.Node());
    job.refuelArea = &refuel;
    car.SetActive(true);
    job.InitializeCarJobAreas();
    Start();
    Carry(StackItemType::OldWheel, 1);
    Engage();

    ASSERT_TRUE(RunUntil([&] { return job.completedActivitiesCount == 1; }, 40));
    EXPECT_GE(station.tank->CanistersPoured(), 1);
    EXPECT_NEAR(station.tank->UnitsDrained(), 1, 1e-3f);
    EXPECT_EQ(player.stack->ThrownAwayCount(), 1) << "the old wheel, before taking the hose";
    EXPECT_FALSE(player.hose->HoldsHose()) << "the last refuel sends the hose back";
}

TEST_F(AutopilotTest, BuysWhatItCanPayInFullWalkingRoundAnotherPurchaseOnTheWay) {
    // The dear area lies at x 5, right on the straight line from the player at x 0 to the cheap
    // one at x 10. A straight walk would step into it and could pay coins there.
    auto& dear = MakeArea(0, 100, {5, 0, 0});
    auto& cheap = MakeArea(1, 30, {10, 0, 0});
    dear.Object().SetActive(true);
    cheap.Object().SetActive(true);
    GiveGold(30);
    Engage();

    ASSERT_TRUE(RunUntil([&] { return cheap.hasFired; }, 15));
    EXPECT_FALSE(cheap.Object().IsActive());
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(dear.purchaseProgress, 0) << "no coin paid into the area on the way";
}

TEST_F(AutopilotTest, DropsAnErrandWhoseAreaGoesAndLeavesAnAreaThatKeptItWaitingAlone) {
    auto& far = Removal({0, 0, 12});
    Engage();
    Seconds(1);
    ASSERT_GT(PlayerSpot().y, 2) << "on the way";
    far.Object().SetActive(false);
    // Two frames let the autopilot notice that the area is gone and let go of the stick. After
    // that the spot must not change at all, hence the exact comparison.
    Frames(2);
    const glm::vec2 stopped = PlayerSpot();
    Seconds(0.5f);
    EXPECT_EQ(PlayerSpot(), stopped);

    // The nearer install area takes no part, whatever the player carries: after its patience the
    // autopilot goes on to the other one.
    auto& broken = Install({2, 0, 2});
    broken.partInstallTarget = nullptr;
    auto& working = Install({-6, 0, 2});
    Carry(StackItemType::NewWheel, 2);
    // The 10 s cover the patience spent at the broken area as well as the walk to the other. Two
    // wheels are carried and one is put on, so one is left.
    ASSERT_TRUE(RunUntil([&] { return !working.isInteractable; }, 10));
    EXPECT_TRUE(broken.isInteractable);
    EXPECT_EQ(player.stack->StackItemCount(StackItemType::NewWheel), 1);
}

TEST_F(AutopilotTest, SteersWithTheStickAndStandsWhileItIsMutedWithoutLosingPatience) {
    auto& far = Removal({0, 0, 12});
    Engage();
    Seconds(1);
    ASSERT_GT(PlayerSpot().y, 2) << "on the way";
    EXPECT_GT(stick->Direction().y, 0.9f) << "the stick held over towards the area";

    // Muted for longer than the whole walk may take: the player stands, and goes on afterwards.
    stick->ToggleInput(false);
    Frames(2);
    const glm::vec2 stopped = PlayerSpot();
    // At 5 m/s the 12 m take about 2.4 s, so 8 s of standing would use up a patience that kept
    // counting while muted. The removal afterwards shows that the errand was not given up.
    Seconds(8);
    EXPECT_EQ(PlayerSpot(), stopped);
    stick->ToggleInput(true);
    ASSERT_TRUE(RunUntil([&] { return !far.isInteractable; }, 5));
    EXPECT_EQ(player.stack->StackItemCount(StackItemType::OldWheel), 1);
}

}  // namespace
}  // namespace app
