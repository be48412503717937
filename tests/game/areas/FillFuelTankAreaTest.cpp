/*
 * Checks how canisters on a character's stack become fuel: one leaves the stack, flies to the
 * inlet, exists there for a while, and is then counted and destroyed. Two journals are compared
 * with the moment of entry: the times at which the stack shrank, and the times at which the tank
 * reported its fill. Start comes after the area and the characters are made and before canisters
 * are handed out.
 */
#include "game/areas/FillFuelTankArea.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/game/areas/FuelFixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float FRAME = 1.0f / 60.0f;

MATCHER_P(Around, seconds, "") {
    return std::abs(arg - seconds) <= FRAME + 1e-4f;
}

class FillFuelTankAreaTest : public test_support::FuelFixture {
protected:
    static constexpr engine::Vec3 AREA_CENTRE{0, 0, 4};

    // The inlet sits 2.5 above the tank's origin and is turned by 90 degrees, so a canister's
    // arrival can be told by both place and turn. Tank and inlet are linked before the area is
    // activated.
    FillFuelTankArea& FillArea(FuelTank& tank) {
        FillFuelTankArea& area = Area<FillFuelTankArea>(AREA_CENTRE, {3, 2, 3});
        area.fuelTank = &tank;
        inlet = &Object("Inlet", &tank.Node());
        inlet->Node().SetLocalPosition({0, 2.5f, 0});
        inlet->Node().SetLocalEuler({0, 0, 90});
        area.canisterTargetArea = inlet;
        area.Object().SetActive(true);
        return area;
    }

    // Scene times, from the player's entry, at which canisters left its stack.
    void TrackCanistersLeaving(StackControllerBase& stack) {
        // Starting from the present count lets the very first loss be recognised as a drop.
        lastCount = stack.StackItemCount();
        stack.OnStackItemCountChanged.Subscribe(engine::Callback<int, int>::Of(leaveJournal));
    }
    std::vector<float> LeftSince(float entry) const {
        std::vector<float> since;
        for (float t : leaves) {
            since.push_back(t - entry);
        }
        return since;
    }
    // Lists every report of the tank, whether or not the level rose, so a wasted canister has an
    // entry as well.
    std::vector<float> FilledSince(float entry) const {
        std::vector<float> since;
        for (const auto& [t, fraction] : fractions) {
            since.push_back(t - entry);
        }
        return since;
    }

    engine::SceneObject* inlet = nullptr;
    std::vector<float> leaves;
    int lastCount = 0;
    // The count can change both ways, so a time is noted only on a drop: from 3 to 2 is a
    // departure, from 2 to 3 is not.
    std::function<void(int, int)> leaveJournal = [this](int count, int) {
        if (count < lastCount) {
            leaves.push_back(world.Time());
        }
        lastCount = count;
    };
};

// One row gives how long a canister exists, how many of the three leave the stack and the level at
// the end. Both rows end at 4, one of them with a canister wasted.
struct PourCase {
    float existence;
    int canistersTaken;
    float levelAfter;
};

class Pouring : public FillFuelTankAreaTest, public testing::WithParamInterface<PourCase> {};

// Three canisters into a tank at 2 of 4. With the default existence the next full check runs in
// the frame the previous canister is counted, before it: the third canister is taken and wasted.
// With a longer one the canister is counted first and the third stays on the stack.
INSTANTIATE_TEST_SUITE_P(Cases, Pouring, testing::Values(PourCase{0.5f, 3, 4}, PourCase{0.6f, 2, 4}));

TEST_P(Pouring, CanistersLeaveOneEveryTwoExistencesAndCountWhenUsedUp) {
    const PourCase& pour = GetParam();
    FuelTank& tank = Tank(2);
    FillFuelTankArea& area = FillArea(tank);
    area.canisterExistenceDuration = pour.existence;
    test_support::Player player = MakePlayer(OUTSIDE);
    Start();
    GiveCanisters(*player.stack, 3);
    TrackCanistersLeaving(*player.stack);
    // Drops what was reported before the entry, so that the list holds this pouring alone.
    fractions.clear();

    test_support::EntryClock& clock = player.object->Add<test_support::EntryClock>();

    PlaceAt(*player.object, AREA_CENTRE);
    // Long enough even for a third canister at the longer existence, which would leave at 2.4 s
    // and count at 3.5 s.
    Seconds(4);
    ASSERT_EQ(clock.entries.size(), 1u);
    const float entry = clock.entries.front();

    const float cycle = 2 * pour.existence;
    // Half a second of flight comes before the existence. At 0.5 a canister counts after 1 s, in
    // the frame of the next check; at 0.6 it counts after 1.1 s, ahead of the check at 1.2 s.
    const float counted = 0.5f + pour.existence;
    std::vector<testing::Matcher<float>> leaving{Around(0.0f), Around(cycle), Around(2 * cycle)};
    // Cuts the expected times down to the canisters taken: for an existence of 0.6 the departures
    // at 0 and 1.2 s remain.
    leaving.resize(static_cast<std::size_t>(pour.canistersTaken));
    EXPECT_THAT(LeftSince(entry), testing::ElementsAreArray(leaving));
    std::vector<testing::Matcher<float>> filling{Around(counted), Around(cycle + counted),
                                                 Around(2 * cycle + counted)};
    filling.resize(static_cast<std::size_t>(pour.canistersTaken));
    EXPECT_THAT(FilledSince(entry), testing::ElementsAreArray(filling));
    EXPECT_FLOAT_EQ(tank.currentFillValue, pour.levelAfter);
    EXPECT_EQ(player.stack->StackItemCount(), 3 - pour.canistersTaken);
    // A wasted canister is poured too: in the first case the count is 3 although the level rises
    // by only 2.
    EXPECT_EQ(tank.CanistersPoured(), pour.canistersTaken);
    EXPECT_EQ(world.Haptics().MediumPulseCount(), static_cast<unsigned>(pour.canistersTaken));
}

TEST_F(FillFuelTankAreaTest, ACanisterFliesToTheInletUnderTheTankAndIsDestroyedWhenUsedUp) {
    FuelTank& tank = Tank(0);
    FillArea(tank);
    test_support::Player player = MakePlayer(OUTSIDE);
    Start();
    GiveCanisters(*player.stack, 1);
    // The Ref turns null when the item is destroyed, which is how the end of the canister is seen
    // below.
    const engine::Ref<StackItem> canister = player.stack->stackItems.back();

    PlaceAt(*player.object, AREA_CENTRE);
    Frames(2);
    // The canister changes its parent as soon as it leaves the stack, while it is still in flight.
    EXPECT_TRUE(canister->Node().IsChildOf(tank.Node()));
    Seconds(0.5f);
    EXPECT_LT(glm::distance(canister->Node().Position(), inlet->Node().Position()), 1e-3f);
    EXPECT_NEAR(canister->Node().Euler().z, 90, 1e-2f);
    // The canister has arrived but is not used up yet, so the level has not moved.
    EXPECT_FLOAT_EQ(tank.currentFillValue, 0);
    // Brings the time since the entry to about 1.08 s, just past the count at 1 s.
    Seconds(0.55f);

    EXPECT_EQ(canister, nullptr);
    EXPECT_FLOAT_EQ(tank.currentFillValue, 1);
}

TEST_F(FillFuelTankAreaTest, WithoutCanistersNothingHappensAndCanistersTakenLaterNeedANewEntry) {
    FuelTank& tank = Tank(0);
    FillArea(tank);
    test_support::Player player = MakePlayer(OUTSIDE);
    Start();
    fractions.clear();

    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(0.5f);
    // The player is already inside: the entry found no canister and its routine has ended, so
    // these stay on the stack.
    GiveCanisters(*player.stack, 2);
    Seconds(2);
    EXPECT_THAT(fractions, IsEmpty());
    EXPECT_EQ(player.stack->StackItemCount(), 2);

    PlaceAt(*player.object, OUTSIDE);
    Frames(2);
    PlaceAt(*player.object, AREA_CENTRE);
    // The two canisters leave at 0 and 1 s and count at 1 and 2 s.
    Seconds(2.5f);
    EXPECT_EQ(player.stack->StackItemCount(), 0);
    EXPECT_FLOAT_EQ(tank.currentFillValue, 2);
}

TEST_F(FillFuelTankAreaTest, AFullTankTakesNoCanister) {
    FuelTank& tank = Tank(4);
    FillArea(tank);
    test_support::Player player = MakePlayer(OUTSIDE);
    Start();
    GiveCanisters(*player.stack, 2);

    PlaceAt(*player.object, AREA_CENTRE);
    Seconds(1.5f);

    EXPECT_EQ(player.stack->StackItemCount(), 2);
}

// Each entry starts a routine and only the last one is remembered: the first character leaving
// stops the second one's routine, while its own keeps pouring from its stack.
TEST_F(FillFuelTankAreaTest, TwoCharactersStartTwoRoutinesAndALeaveStopsOnlyTheLastStarted) {
    FuelTank& tank = Tank(0);
    // A canister now adds just 0.4 to a tank of 4, so even all six would not fill it and end a
    // routine early.
    tank.fillRatePerCanister = 0.1f;
    FillArea(tank);
    test_support::Player player = MakePlayer(OUTSIDE);
    HelperStackController& helper = MakeHelper(OUTSIDE + engine::Vec3(5, 0, 0));
    Start();
    GiveCanisters(*player.stack, 3);
    GiveCanisters(helper, 3);

    PlaceAt(*player.object, AREA_CENTRE);
    Frames(2);
    // The helper enters second, so its routine is the one remembered when the player leaves.
    PlaceAt(helper.Object(), AREA_CENTRE + engine::Vec3(0.5f, 0, 0));
    Frames(2);
    EXPECT_EQ(player.stack->StackItemCount(), 2);
    EXPECT_EQ(helper.StackItemCount(), 2);
    PlaceAt(*player.object, OUTSIDE);
    Seconds(4);

    EXPECT_EQ(player.stack->StackItemCount(), 0);
    EXPECT_EQ(helper.StackItemCount(), 2);
    // Three come from the player and one from the helper. That one still counts although the
    // routine that sent it was stopped, and four times 0.4 gives the 1.6 below.
    EXPECT_EQ(tank.CanistersPoured(), 4);
    EXPECT_FLOAT_EQ(tank.currentFillValue, 1.6f);
}

}  // namespace
}  // namespace game
