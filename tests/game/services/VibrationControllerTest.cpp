/*
 * Checks that the vibration controller is created on first use, logs the SDK setup once, and
 * passes a medium vibration on to the world's haptics.
 */
#include "game/services/VibrationController.h"

#include "tests/support/TestWorld.h"

namespace game {
namespace {

using testing::HasSubstr;

class VibrationControllerTest : public testing_support::TestWorld {};

TEST_F(VibrationControllerTest, FirstUseSetsTheSdkUpAndRegisters) {
    VibrationController* controller = VibrationController::Instance();

    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->Object().Name(), "VibrationController");
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_THAT(log.Texts()[0], HasSubstr("Publisher SDK initialised"));
    // A second request returns the same controller, so callers need not keep the pointer.
    EXPECT_EQ(VibrationController::Instance(), controller);
}

TEST_F(VibrationControllerTest, VibrateMediumPulsesTheHapticsOnce) {
    VibrationController::Instance()->VibrateMedium();

    EXPECT_EQ(world.Haptics().MediumPulseCount(), 1u);
}

}  // namespace
}  // namespace game
