#include <cmath>
#include <optional>

#include "app/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/SceneNode.h"
#include "engine/types/TypeRegistry.h"
#include "framework/effects/Rotator.h"
#include "game/cars/CarController.h"
#include "game/cars/CarTrackBackgroundController.h"
#include "game/cars/WheelRotationController.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// The built-in station: scenery cars drive the road beside it once the level has started, and the
// customer car's wheels turn only while it drives.
class DefaultStationTrafficTest : public testing_support::TestWorld {
protected:
    engine::types::TypeRegistry registry;
    std::optional<engine::level::LoadedLevel> level;

    void SetUp() override {
        app::RegisterAllComponents(registry);
        level.emplace(engine::level::LevelLoader(registry).Load(engine::level::LevelText::Default(), world));
        Frames(2);
    }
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

    Seconds(3.1f);
    engine::SceneObject& first = *traffic->backgroundCarPool[1];
    ASSERT_TRUE(first.IsActive()) << "the second car of the pool goes first";
    const engine::Vec3 start = first.Node().Position();
    Seconds(1);
    EXPECT_GT(engine::Distance(first.Node().Position(), start), 5) << "driving along the road";

    Seconds(2.5f);
    EXPECT_TRUE(traffic->backgroundCarPool[2]->IsActive());
    Seconds(15);
    int onTheRoad = 0;
    for (const auto& car : traffic->backgroundCarPool) {
        onTheRoad += car->IsActive() ? 1 : 0;
    }
    EXPECT_LE(onTheRoad, 2) << "no more cars than tracks";
}

TEST_F(DefaultStationTrafficTest, TheParkedCarsWheelsStandStillUntilItDrivesAway) {
    auto* car = world.FindFirstActive<CarController>();
    ASSERT_NE(car, nullptr);
    const auto wheels = car->Object().GetAllInChildren<WheelRotationController>();
    ASSERT_EQ(wheels.size(), 4u);
    for (const WheelRotationController* wheel : wheels) {
        EXPECT_EQ(wheel->carController, car);
        ASSERT_NE(wheel->rotator, nullptr);
        EXPECT_FALSE(wheel->rotator->IsEnabled()) << "parked";
        EXPECT_NE(wheel->Object().GetInChildren<engine::MeshShape>(), nullptr) << "the wheel is seen";
    }

    engine::SceneNode& wheel = wheels[0]->Node();
    const engine::Vec3 axle = wheel.Up();
    const engine::Vec3 spoke = wheel.Forward();
    car->Depart();
    Frames(5);
    EXPECT_TRUE(wheels[3]->rotator->IsEnabled());
    EXPECT_LT(engine::Distance(wheel.Up(), axle), 1e-4f) << "about its axle";
    EXPECT_GT(engine::Distance(wheel.Forward(), spoke), 0.5f) << "turning";
    EXPECT_NEAR(std::abs(glm::dot(axle, car->Node().Right())), 1, 1e-4f) << "the axle runs across the car";
}

}  // namespace
}  // namespace game
