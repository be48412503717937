/*
 * Loads the default station with the wheel stand and wheel helper already bought, then runs
 * simulated time until the helper has filled the stand and gone back to its idle point.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/navigation/NavAgent.h"
#include "game/player/FSMAgent.h"
#include "tests/support/DefaultStation.h"

namespace game {
namespace {

// The built-in station with its wheel stand and wheel helper bought, left to itself.
class WheelHelperSceneTest : public testing_support::DefaultStationWorld {
protected:
    void SetUp() override {
        LoadStation({testing_support::StationArea::WheelStand, testing_support::StationArea::WheelHelper}, 3);
    }
};

TEST_F(WheelHelperSceneTest, TheWheelHelperFillsTheDepositStandAndThenWaitsAtItsIdlePoint) {
    auto* helper = world.FindFirstActive<FSMAgent>();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->linkedInteractableItem, nullptr);
    EXPECT_EQ(helper->RemainingFreeSlots(), 8);
    EXPECT_EQ(helper->Agent()->speed, 2) << "the helper-speed stat";

    // Fifty simulated seconds cover the whole job: the free slots go from 8 to 0 and the helper is
    // back within arrival distance of its idle point.
    Seconds(50);
    EXPECT_EQ(helper->RemainingFreeSlots(), 0);
    EXPECT_EQ(helper->Fsm().CurrentState(), nullptr) << "standing, checking for room";
    EXPECT_LT(glm::distance(helper->Node().Position(), helper->IdlePosition()), FSMAgent::ARRIVAL_DISTANCE);
    EXPECT_TRUE(log.Contains("Object WheelHelper - speed set to 2"));
}

}  // namespace
}  // namespace game
