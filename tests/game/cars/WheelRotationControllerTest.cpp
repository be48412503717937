/*
 * Checks that a wheel's rotator runs only while the car above it drives. The fixture builds a
 * small car hierarchy, and the tests raise the car's events by hand and measure how far the wheel
 * turns. A wheel with no car above it is covered as well.
 */
#include "game/cars/WheelRotationController.h"

#include <string>

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "framework/effects/Rotator.h"
#include "game/cars/CarController.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

using engine::Vec3;

class WheelRotationControllerTest : public testing_support::TestWorld {
protected:
    // A car with a wheel two levels below it that spins at 90 degrees per second when allowed.
    void SetUp() override {
        auto& carObject = Object("Car");
        // The car stays inactive until the rotator and the wheel controller are in place, so that
        // activation finds the whole hierarchy complete.
        carObject.SetActive(false);
        car = &carObject.Add<CarController>();
        auto& body = Object("Body", &carObject.Node());
        auto& wheelObject = Object("Wheel", &body.Node());
        wheelObject.Add<framework::Rotator>().rotationVector = Vec3(90, 0, 0);
        wheel = &wheelObject.Add<WheelRotationController>();
        carObject.SetActive(true);
    }

    // Degrees the wheel turns over a second.
    float TurnOverASecond() {
        // The angle between two orientations cannot exceed 180 degrees, so the spin of 90 per
        // second can be read without ambiguity over one second.
        const engine::Quat before = wheel->Node().LocalRotation();
        Seconds(1);
        return engine::rotation::Angle(before, wheel->Node().LocalRotation());
    }

    CarController* car = nullptr;
    WheelRotationController* wheel = nullptr;
};

TEST_F(WheelRotationControllerTest, FindsItsRotatorAndTheCarAboveIt) {
    EXPECT_EQ(wheel->carController, car);
    EXPECT_EQ(wheel->rotator, wheel->Object().Get<framework::Rotator>());
    EXPECT_FALSE(wheel->rotator->IsEnabled());
}

TEST_F(WheelRotationControllerTest, SpinsWhileTheCarDrivesInAndAwayAndStandsStillWhileParked) {
    EXPECT_NEAR(TurnOverASecond(), 0, 0.05f) << "before the car sets off";
    car->OnCarGenerated.Invoke();
    EXPECT_NEAR(TurnOverASecond(), 90, 1) << "driving in";
    car->OnCarStopped.Invoke();
    EXPECT_NEAR(TurnOverASecond(), 0, 0.05f) << "parked";
    car->OnCarDeparted.Invoke();
    EXPECT_NEAR(TurnOverASecond(), 90, 1) << "driving away";
}

TEST_F(WheelRotationControllerTest, AWheelWithoutACarStandsStill) {
    // This object has no parent, so the search for a car ends with null and the rotator must stay
    // disabled.
    auto& loose = Object("LooseWheel");
    loose.SetActive(false);
    loose.Add<framework::Rotator>().rotationVector = Vec3(90, 0, 0);
    auto& controller = loose.Add<WheelRotationController>();
    loose.SetActive(true);
    EXPECT_EQ(controller.carController, nullptr);
    EXPECT_FALSE(controller.rotator->IsEnabled());
}

}  // namespace
}  // namespace game
