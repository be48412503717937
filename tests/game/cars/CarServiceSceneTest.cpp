#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "framework/events/EventController.h"
#include "game/cars/CarController.h"
#include "game/cars/CarSequenceController.h"
#include "game/cars/DriverController.h"
#include "game/player/PlayerStackController.h"
#include "game/services/GameStatsController.h"
#include "tests/game/cars/CarTallyLine.h"
#include "tests/support/DefaultStation.h"
#include "tests/support/Steering.h"

namespace game {
namespace {

// The built-in station on a fresh install, its player steered by published joystick input.
class CarServiceSceneTest : public testing_support::DefaultStationWorld,
                            public testing_support::StationPlaces {
protected:
    void SetUp() override {
        framework::EventController::AddListener(framework::ObservedEventType::CarRepaired,
                                                framework::GameEventHandler::Of(countRepaired));
        LoadStation({}, 3);
        player = world.FindFirstActive<PlayerStackController>();
        ASSERT_NE(player, nullptr);
        steering = &Object("Joystick").Add<testing_support::Steering>();
        steering->walker = &player->Object();
        // The first car of a fresh game is the tutorial car, which asks for wheels only.
        const auto* sequence = world.FindFirstActive<CarSequenceController>();
        ASSERT_NE(sequence, nullptr);
        ASSERT_NE(sequence->tutorialCar, nullptr);
        car = sequence->tutorialCar->Get<CarController>();
        ASSERT_NE(car, nullptr);
        driver = car->driverController.Get();
        ASSERT_NE(driver, nullptr);
    }

    // Walks there by published input, then stands for `stay` seconds.
    void WalkTo(const engine::Vec3& destination, float stay) {
        ASSERT_TRUE(testing_support::WalkThere(world, *steering, destination));
        Seconds(stay);
    }

    PlayerStackController* player = nullptr;
    testing_support::Steering* steering = nullptr;
    CarController* car = nullptr;
    DriverController* driver = nullptr;
    int repaired = 0;
    std::function<void(const std::any&)> countRepaired = [this](const std::any&) { ++repaired; };
};

TEST_F(CarServiceSceneTest, ACarWithAWheelJobIsServedEndToEnd) {
    const int goldBefore = GameStatsController::Instance()->statsState.goldCount;
    ASSERT_EQ(player->StackCapacity(), 4) << "the car's four old wheels at once";

    // The car drives in from 1.5 s to 3.65 s; the driver gets out and waits while the first job opens.
    Seconds(7.2f);
    EXPECT_THAT(car->availableJobTypes, testing::ElementsAre(CarJobType::Wheels));
    EXPECT_EQ(driver->driverAnimator->CurrentStateName(), "Idle");
    EXPECT_TRUE(car->HasJobsToDo());
    ASSERT_NE(car->linkedCarJobPopup, nullptr) << "a popup from the pool";

    // The four old wheels off and into the dumpster.
    WalkTo(FRONT_LEFT, 0.6f);
    WalkTo(REAR_LEFT, 0.6f);
    WalkTo(FRONT_RIGHT, 0.6f);
    WalkTo(REAR_RIGHT, 0.6f);
    EXPECT_EQ(player->StackItemCount(StackItemType::OldWheel), 4);
    WalkTo(DUMPSTER, 1);
    EXPECT_EQ(player->StackItemCount(), 0);

    // Four new wheels from the supply, onto the car.
    WalkTo(WHEEL_SUPPLY, 1.5f);
    EXPECT_EQ(player->StackItemCount(StackItemType::NewWheel), 4);
    WalkTo(FRONT_LEFT, 0.4f);
    WalkTo(REAR_LEFT, 0.4f);
    WalkTo(FRONT_RIGHT, 0.4f);
    EXPECT_EQ(player->StackItemCount(), 1);
    EXPECT_EQ(repaired, 0);
    WalkTo(REAR_RIGHT, 0.4f);
    EXPECT_FALSE(car->HasJobsToDo());
    EXPECT_EQ(car->linkedCarJobPopup, nullptr) << "back in the pool";
    EXPECT_EQ(GameStatsController::Instance()->statsState.goldCount, goldBefore + 5);

    // The driver walks back and gets in; then the car is repaired, once, and drives off while the
    // next car of the slot comes in.
    const engine::Ref<engine::SceneObject> leaving = &car->Object();
    for (int frame = 0; frame < 60 * 8 && repaired == 0; ++frame) {
        Frames(1);
    }
    ASSERT_EQ(repaired, 1);
    EXPECT_TRUE(driver->returnedInCar);
    Seconds(3);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(repaired, 1);
    EXPECT_EQ(test::CarTallyLine(world),
              "cars waiting 1, cars served 1, jobs completed Wheels 1 Fuel 0 Door 0 Spoiler 0 Mirror 0, gold "
              "earned 5");
}

}  // namespace
}  // namespace game
