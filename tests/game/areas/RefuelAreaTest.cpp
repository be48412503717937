/*
 * Checks how a car is refuelled from a tank through a hose the player carries. The player is
 * placed at the pickup to take the hose and then at the car, where the area's routine moves fuel
 * in steps and reports progress. Two callbacks record those reports and the completions with world
 * time, so both amounts and timing can be compared. The cases cover interruption, an empty tank,
 * losing the hose and finishing on the way out.
 */
#include "game/areas/RefuelArea.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/areas/HoseHandle.h"
#include "game/areas/HosePickupArea.h"
#include "tests/game/areas/FuelFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

// One step of the world. Routine steps land on frame boundaries, so timing checks allow this much
// deviation.
constexpr float FRAME = 1.0f / 60.0f;

// A tank, its hose and pickup, and a car's refuel area away from the pickup. The player starts
// outside everything.
class RefuelAreaTest : public test_support::FuelFixture {
protected:
    static constexpr engine::Vec3 PICKUP{0, 0, 3};
    static constexpr engine::Vec3 CAR{0, 0, 9};

    void SetUp() override {
        FuelFixture::SetUp();
        player = MakePlayer(OUTSIDE);
        clock = &player.object->Add<test_support::EntryClock>();
        tank = &Tank(4);
        engine::SceneObject& nozzleObject = Object("Nozzle", &tank->Node());
        // The nozzle is off while its parent and tank are set, so its component wakes with both in
        // place.
        nozzleObject.SetActive(false);
        nozzle = &nozzleObject.Add<HoseHandle>();
        nozzle->defaultParent = &tank->Object();
        nozzle->linkedTank = tank;
        nozzleObject.SetActive(true);
        auto& pickup = Area<HosePickupArea>(PICKUP, {2, 2, 2}, "Pickup");
        pickup.hoseHandle = nozzle;
        pickup.Object().SetActive(true);
        refuel = &Area<RefuelArea>(CAR, {2, 2, 2}, "Refuel");
        refuel->OnProgressChanged.Subscribe(engine::Callback<float>::Of(progressJournal));
        refuel->OnInteractionCompleted.Subscribe(engine::Callback<>::Of(completionJournal));
        refuel->Object().SetActive(true);
        Start();
        // The hose can be held while a fuel job is waiting; turning this off makes the player let
        // go of it.
        ToggleFuelJob(true);
    }

    // Jumps to the position without walking; the two frames let the areas notice the exit and the
    // entry before the caller goes on.
    void Enter(const engine::Vec3& position) {
        PlaceAt(*player.object, position);
        Frames(2);
    }
    void TakeHose() {
        Enter(PICKUP);
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_TRUE(player.hose->HoldsHose());
    }
    // Needs at least one recorded entry, as back() on an empty vector is undefined.
    float LastEntry() const { return clock->entries.back(); }
    std::vector<float> ReportTimesSince(float entry) const {
        std::vector<float> since;
        for (const auto& [t, progress] : reports) {
            since.push_back(t - entry);
        }
        return since;
    }

    test_support::Player player;
    test_support::EntryClock* clock = nullptr;
    FuelTank* tank = nullptr;
    HoseHandle* nozzle = nullptr;
    RefuelArea* refuel = nullptr;
    // Pairs of world time and the progress reported at that time.
    std::vector<std::pair<float, float>> reports;
    std::function<void(float)> progressJournal = [this](float progress) {
        reports.emplace_back(world.Time(), progress);
    };
    std::vector<float> completions;
    std::function<void()> completionJournal = [this] { completions.push_back(world.Time()); };
};

// The first step comes on entry and step i follows 0.1 * i seconds later, so the twentieth falls
// at about 1.9 seconds and completion at about 2.0. Twenty steps of 0.05 take one unit from the
// tank, from 4 down to 3.
TEST_F(RefuelAreaTest, TwentyStepsOfAFifthOfATenthRefuelTheCarAndCompleteOneIntervalAfterTheLast) {
    TakeHose();
    Enter(CAR);
    const float entry = LastEntry();
    Seconds(2.5f);

    ASSERT_EQ(reports.size(), 20u);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_NEAR(reports[i].first - entry, 0.1f * static_cast<float>(i), FRAME + 1e-4f) << i;
        EXPECT_NEAR(reports[i].second, 0.05f * static_cast<float>(i + 1), 1e-5f) << i;
    }
    EXPECT_GE(refuel->currentProgress, 1);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_NEAR(completions[0] - reports.back().first, 0.1f, FRAME + 1e-4f);
    EXPECT_NEAR(tank->currentFillValue, 3, 1e-4f);
    EXPECT_NEAR(tank->UnitsDrained(), 1, 1e-4f);
}

TEST_F(RefuelAreaTest, LeavingAtFourTenthsAndComingBackWithTheHoseResumesThere) {
    TakeHose();
    Enter(CAR);
    // The margin is needed because eight added floats of 0.05 may end just below 0.4. Checking
    // after each frame stops the loop before the next step.
    while (refuel->currentProgress < 0.4f - 1e-4f) {
        Frames(1);
    }
    Enter(PICKUP);
    Seconds(1);
    EXPECT_NEAR(refuel->currentProgress, 0.4f, 1e-4f);
    EXPECT_THAT(completions, IsEmpty());

    reports.clear();
    Enter(CAR);
    // The first report after coming back is 0.4 + 0.05; a restart from zero would report 0.05.
    EXPECT_THAT(reports.front().second, FloatNear(0.45f, 1e-4f));
    // Eleven more steps of 0.1 seconds and one closing interval take about 1.2 seconds.
    Seconds(1.5f);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RefuelAreaTest, AnEmptyTankGivesNothingAndTheRoutineKeepsWaiting) {
    tank->TryDrainTank(4);
    TakeHose();
    Enter(CAR);
    Seconds(1);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_EQ(refuel->currentProgress, 0);

    tank->FillTank();
    // Longer than one interval, so a retry is sure to fall after the refill.
    Seconds(0.15f);
    EXPECT_THAT(reports, testing::Not(IsEmpty()));
}

// The car gains the whole step even when the tank held less than that.
TEST_F(RefuelAreaTest, TheLastDropsOfTheTankStillCountAsAFullStep) {
    // Leaves 0.02 in the tank, less than the 0.05 of a step. One report follows, and then the
    // empty tank gives no second one.
    tank->TryDrainTank(4 - 0.02f);
    TakeHose();
    Enter(CAR);
    Seconds(0.5f);

    EXPECT_THAT(reports, ElementsAre(testing::Pair(testing::_, FloatNear(0.05f, 1e-6f))));
    EXPECT_EQ(tank->currentFillValue, 0);
}

// Whether the hose is held is asked on entry only.
TEST_F(RefuelAreaTest, EnteringWithoutTheHoseDoesNothingEvenIfTheHoseComesLater) {
    Enter(CAR);
    Seconds(0.5f);
    EXPECT_THAT(reports, IsEmpty());

    ToggleFuelJob(true);
    // The hose is put in the player's hand without moving him, so the area sees no new entry.
    ASSERT_TRUE(player.hose->TryGrabHose(*nozzle));
    Seconds(0.5f);
    EXPECT_THAT(reports, IsEmpty());

    Enter(OUTSIDE);
    Enter(CAR);
    EXPECT_EQ(reports.size(), 1u);
}

// The open case: the hose is taken back while the player stands by the car (the last waiting job
// elsewhere ended). The steps find no tank and give nothing; the progress made so far stays, and a
// later entry with the hose goes on from there.
TEST_F(RefuelAreaTest, AStepAfterTheHoseWasLetGoGivesNothingAndALaterEntryResumes) {
    TakeHose();
    Enter(CAR);
    // Steps at 0, 0.1 and 0.2 seconds give about 0.15. The later entry then needs 17 more steps,
    // which fit into its 2.5 seconds.
    Seconds(0.25f);
    const float before = refuel->currentProgress;
    ASSERT_GT(before, 0);

    ToggleFuelJob(false);
    ASSERT_FALSE(player.hose->HoldsHose());
    Seconds(1);
    EXPECT_FLOAT_EQ(refuel->currentProgress, before);
    EXPECT_THAT(completions, IsEmpty());

    ToggleFuelJob(true);
    TakeHose();
    Enter(CAR);
    Seconds(2.5f);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_NEAR(tank->currentFillValue, 3, 1e-4f);
}

// A player who leaves between the last step and the check one interval later still completes.
TEST_F(RefuelAreaTest, LeavingWhenFullCompletesTheJobOnTheWayOut) {
    TakeHose();
    Enter(CAR);
    while (refuel->currentProgress < 1) {
        Frames(1);
    }
    // The loop ended in the frame of the last step, so the player is gone before the routine's
    // closing check.
    Enter(OUTSIDE);

    EXPECT_EQ(completions.size(), 1u);
    Seconds(0.5f);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(RefuelAreaTest, ACompletedRefuelDoesNotStartAgain) {
    TakeHose();
    Enter(CAR);
    Seconds(2.5f);
    // The player leaves the car but keeps the hose, so a missing hose cannot be the reason why
    // nothing happens on the next entry.
    Enter(PICKUP);
    reports.clear();
    completions.clear();

    Enter(CAR);
    Seconds(0.5f);
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(completions, IsEmpty());
}

}  // namespace
}  // namespace game
