/*
 * Follows a fuel nozzle between its rest on a hook and the player's hand. Toggled refuel jobs are
 * counted, and entering the pickup area with a job waiting and nothing carried hands over the
 * hose. The nozzle flies back when the last job ends or the player leaves the reach. Because the
 * pickup decides at the moment of entry, tests must set up jobs and carried items before moving
 * the player in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/areas/HoseHandle.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/HoseReleaseArea.h"
#include "tests/game/areas/FuelFixture.h"

namespace game {
namespace {

// A tank with its nozzle resting on a hook, the pickup area next to it and the hose's reach around
// both; the player starts outside the reach.
class HoseTest : public test_support::FuelFixture {
protected:
    static constexpr engine::Vec3 PICKUP{0, 0, 3};
    // Inside the reach but outside the pickup volume, so going here leaves the pickup without
    // dropping the hose.
    static constexpr engine::Vec3 IN_REACH{0, 0, 7};
    static constexpr engine::Vec3 REST{1, 1.2f, 0.5f};

    void SetUp() override {
        FuelFixture::SetUp();
        player = MakePlayer(OUTSIDE);
        tank = &Tank(4);
        hook = &Object("Hook", &tank->Node());
        engine::SceneObject& nozzleObject = Object("Nozzle", &hook->Node());
        nozzleObject.Node().SetPosition(REST);
        // Kept inactive until its parent, tank and resting position are set, so that activation
        // finds them all.
        nozzleObject.SetActive(false);
        nozzle = &nozzleObject.Add<HoseHandle>();
        nozzle->defaultParent = hook;
        nozzle->linkedTank = tank;
        nozzleObject.SetActive(true);

        pickup = &Area<HosePickupArea>(PICKUP, {2, 2, 2}, "Pickup");
        pickup->hoseHandle = nozzle;
        pickup->Object().SetActive(true);
        release = &Area<HoseReleaseArea>({0, 0, 5}, {8, 2, 12}, "Reach");
        release->hoseHandle = nozzle;
        release->Object().SetActive(true);
        Start();
    }

    // Two frames give the areas time to report the entry or leave before a test checks its effect.
    void Enter(const engine::Vec3& position) {
        PlaceAt(*player.object, position);
        Frames(2);
    }
    void LeavePickup() { Enter(IN_REACH); }
    bool NozzleIsAt(const engine::Vec3& position) const {
        return glm::distance(nozzle->Node().Position(), position) < 1e-3f;
    }
    engine::Vec3 Hand() const { return player.rightHand->Node().Position(); }

    test_support::Player player;
    FuelTank* tank = nullptr;
    engine::SceneObject* hook = nullptr;
    HoseHandle* nozzle = nullptr;
    HosePickupArea* pickup = nullptr;
    HoseReleaseArea* release = nullptr;
};

TEST_F(HoseTest, WithoutAWaitingRefuelJobThePickupGivesNothingAndAJobNeedsANewEntry) {
    Enter(PICKUP);
    EXPECT_FALSE(player.hose->HoldsHose());

    ToggleFuelJob(true);
    // The player already stands in the area, so a job that turns up now causes no new entry and no
    // hand-over.
    Frames(5);
    EXPECT_FALSE(player.hose->HoldsHose());

    LeavePickup();
    Enter(PICKUP);
    EXPECT_TRUE(player.hose->HoldsHose());
}

TEST_F(HoseTest, TakingTheHoseFliesTheNozzleIntoTheHandWithOnePulse) {
    ToggleFuelJob(true);
    Enter(PICKUP);

    ASSERT_TRUE(player.hose->HoldsHose());
    EXPECT_EQ(player.hose->CurrentFuelTank(), tank);
    EXPECT_EQ(player.state->CurrentState(), PlayerState::HoldsHose);
    EXPECT_TRUE(nozzle->Node().IsChildOf(player.rightHand->Node()));
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);
    // The nozzle hangs under the hand at once, but its position takes until the end of the flight
    // to catch up.
    Seconds(0.3f);
    EXPECT_TRUE(NozzleIsAt(Hand()));
    // It stays in the hand as the player walks.
    Enter(IN_REACH);
    EXPECT_TRUE(NozzleIsAt(Hand()));
}

TEST_F(HoseTest, APlayerCarryingAnItemMustPutItDownLeaveAndComeBack) {
    ToggleFuelJob(true);
    GiveCanisters(*player.stack, 1);

    Enter(PICKUP);
    EXPECT_FALSE(player.hose->HoldsHose());
    StackItem* item = nullptr;
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::FuelCanister, item));
    Frames(5);
    EXPECT_FALSE(player.hose->HoldsHose());

    LeavePickup();
    Enter(PICKUP);
    EXPECT_TRUE(player.hose->HoldsHose());
    // The refused entry must not have given a pulse of its own.
    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);
}

TEST_F(HoseTest, WithTwoCarsWaitingTheHoseStaysUntilTheSecondIsRefuelled) {
    ToggleFuelJob(true);
    ToggleFuelJob(true);
    Enter(PICKUP);
    LeavePickup();

    // The count drops from 2 to 1, and the hose goes back only when it reaches 0.
    ToggleFuelJob(false);
    Seconds(0.5f);
    EXPECT_TRUE(player.hose->HoldsHose());
    EXPECT_TRUE(NozzleIsAt(Hand()));

    ToggleFuelJob(false);
    // Checked without running a frame: the end of the last job releases the hose and puts the
    // nozzle back under the hook immediately, and only the flight takes time.
    EXPECT_FALSE(player.hose->HoldsHose());
    EXPECT_EQ(player.hose->CurrentFuelTank(), nullptr);
    EXPECT_TRUE(nozzle->Node().IsChildOf(hook->Node()));
    Seconds(0.3f);
    EXPECT_TRUE(NozzleIsAt(REST));
    EXPECT_EQ(player.state->CurrentState(), PlayerState::Idle);
}

TEST_F(HoseTest, LeavingTheReachSendsTheNozzleBackAndTheCountKeepsCounting) {
    ToggleFuelJob(true);
    Enter(PICKUP);
    Seconds(0.3f);

    Enter(OUTSIDE);
    EXPECT_FALSE(player.hose->HoldsHose());
    EXPECT_EQ(player.state->CurrentState(), PlayerState::Idle);
    // With the two frames from Enter this is about 0.18 seconds into the flight, still short of
    // the rest; the second wait brings it to about 0.33.
    Seconds(0.15f);
    EXPECT_FALSE(NozzleIsAt(REST));
    Seconds(0.15f);
    EXPECT_TRUE(NozzleIsAt(REST));

    // The job still waits: the hose can be taken again.
    Enter(PICKUP);
    EXPECT_TRUE(player.hose->HoldsHose());
    // Taking and dropping the hose leaves both counts alone; they follow the job toggles.
    EXPECT_EQ(nozzle->fuelJobPendingCount, 1);
    EXPECT_EQ(pickup->fuelJobPendingCount, 1);
}

TEST_F(HoseTest, TakingTheHoseWhileItFliesBackTurnsTheFlightFromWhereTheNozzleIs) {
    ToggleFuelJob(true);
    Enter(PICKUP);
    Seconds(0.3f);
    Enter(OUTSIDE);
    engine::Vec3 grabbedAt;
    // Noted inside the event because Enter runs further frames, after which the nozzle would
    // already have moved on.
    auto noteGrab = [&] { grabbedAt = nozzle->Node().Position(); };
    player.hose->OnHoseGrabbed.Subscribe(engine::Callback<>::Of(noteGrab));

    Seconds(0.1f);
    Enter(PICKUP);
    ASSERT_TRUE(player.hose->HoldsHose());
    // More than one unit from the rest shows that the nozzle was caught in mid-flight.
    EXPECT_GT(glm::distance(grabbedAt, REST), 1);
    // From where it stood, straight into the hand: nothing pulls it back towards its rest.
    float distance = glm::distance(nozzle->Node().Position(), Hand());
    // 24 frames are 0.4 seconds, enough for the whole flight. The distance may not grow from one
    // frame to the next, as it would if the return flight were still pulling.
    for (int frame = 0; frame < 24; ++frame) {
        Frames(1);
        const float now = glm::distance(nozzle->Node().Position(), Hand());
        EXPECT_LE(now, distance + 1e-4f) << "frame " << frame;
        distance = now;
    }
    EXPECT_TRUE(NozzleIsAt(Hand()));
}

}  // namespace
}  // namespace game
