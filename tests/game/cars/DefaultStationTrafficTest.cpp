/*
 * Lets the loaded station run in simulated time and checks the pooled scenery cars and the wheels
 * of the tutorial car. Both tests find their object in the world, let frames pass, then read
 * positions, active flags and rotators. The waits within a test add up, so a check depends on the
 * steps before it.
 */
#include <cmath>

#include "engine/render/MeshShape.h"
#include "engine/scene/SceneNode.h"
#include "framework/effects/Rotator.h"
#include "game/cars/CarController.h"
#include "game/cars/CarTrackBackgroundController.h"
#include "game/cars/WheelRotationController.h"
#include "tests/support/DefaultStation.h"

namespace game {
namespace {

// The built-in station: scenery cars drive the road beside it once the level has started, and the
// customer car's wheels turn only while it drives.
class DefaultStationTrafficTest : public testing_support::DefaultStationWorld {
protected:
    void SetUp() override { LoadStation({}, 2); }
};

TEST_F(DefaultStationTrafficTest, SceneryCarsDriveTheRoadInTurn) {
    auto* traffic = world.FindFirstActive<CarTrackBackgroundController>();
    ASSERT_NE(traffic, nullptr);
    ASSERT_EQ(traffic->backgroundCarPool.size(), 3u);
    for (const auto& car : traffic->backgroundCarPool) {
        EXPECT_FALSE(car->IsActive());
        EXPECT_NE(car->Get<engine::MeshShape>(), nullptr) << car->Name() << " is seen";
    }
    EXPECT_EQ(traffic->trackTrajectories.size(), 2u);

    // The waits add up: 3.1 s to the first car, 1 s to measure its drive and 2.5 s more, so the
    // third pool entry must be out by about 6.6 s.
    Seconds(3.1f);
    engine::SceneObject& first = *traffic->backgroundCarPool[1];
    ASSERT_TRUE(first.IsActive()) << "the second car of the pool goes first";
    const engine::Vec3 start = first.Node().Position();
    Seconds(1);
    EXPECT_GT(engine::Distance(first.Node().Position(), start), 5) << "driving along the road";

    Seconds(2.5f);
    EXPECT_TRUE(traffic->backgroundCarPool[2]->IsActive());
    Seconds(15);
    // This is an upper bound only, so an empty road passes too; three active cars on two tracks do
    // not.
    int onTheRoad = 0;
    for (const auto& car : traffic->backgroundCarPool) {
        onTheRoad += car->IsActive() ? 1 : 0;
    }
    EXPECT_LE(onTheRoad, 2) << "no more cars than tracks";
}

TEST_F(DefaultStationTrafficTest, TheTutorialCarsWheelsTurnWhileItDrivesAndStandStillWhileItIsParked) {
    engine::SceneObject* carObject = world.FindObject("TutorialCar");
    ASSERT_NE(carObject, nullptr);
    auto* car = carObject->Get<CarController>();
    ASSERT_NE(car, nullptr);
    const auto wheels = carObject->GetAllInChildren<WheelRotationController>(true);
    ASSERT_EQ(wheels.size(), 4u);
    for (const WheelRotationController* wheel : wheels) {
        EXPECT_NE(wheel->Object().GetInChildren<engine::MeshShape>(true), nullptr) << "the wheel is seen";
    }
    // A wheel without a rotator counts as standing still, so a count of 4 also shows that each
    // wheel has one.
    auto spinning = [&] {
        int count = 0;
        for (const WheelRotationController* wheel : wheels) {
            count += wheel->rotator != nullptr && wheel->rotator->IsEnabled() ? 1 : 0;
        }
        return count;
    };
    auto waitFor = [&](int count, float limit) {
        for (float waited = 0; spinning() != count && waited < limit; waited += TestWorld::FRAME) {
            Frames(1);
        }
        return spinning() == count;
    };

    ASSERT_TRUE(waitFor(4, 5)) << "the car sets off along its entrance path";
    engine::SceneNode& wheel = wheels[0]->Node();
    // Forward points across the axle and sweeps round with the wheel, while Up lies along the
    // axle. A distance of 0.5 between two unit vectors is a turn of about 29 degrees.
    const engine::Vec3 spoke = wheel.Forward();
    const engine::Vec3 start = carObject->Node().Position();
    Frames(6);
    EXPECT_GT(engine::Distance(carObject->Node().Position(), start), 0.1f) << "driving";
    EXPECT_GT(engine::Distance(wheel.Forward(), spoke), 0.5f) << "the wheel turns";
    EXPECT_NEAR(std::abs(glm::dot(wheel.Up(), carObject->Node().Right())), 1, 1e-3f)
        << "about its axle, across the car";

    ASSERT_TRUE(waitFor(0, 20)) << "the car reaches its slot";
    const engine::Vec3 parkedSpoke = wheel.Forward();
    Seconds(1);
    EXPECT_LT(engine::Distance(wheel.Forward(), parkedSpoke), 1e-5f) << "parked";

    // No frame runs between this call and the check, so the rotators must be enabled within Depart
    // itself.
    car->Depart();
    EXPECT_EQ(spinning(), 4) << "off again";
}

}  // namespace
}  // namespace game
