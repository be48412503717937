#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>

#include "app/RegisterAllComponents.h"
#include "engine/animation/Animator.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/types/TypeRegistry.h"
#include "framework/events/EventController.h"
#include "game/cars/CarController.h"
#include "game/cars/CarSequenceController.h"
#include "game/cars/CarSummary.h"
#include "game/cars/DriverController.h"
#include "game/flow/GameStatsController.h"
#include "game/player/PlayerStackController.h"
#include "tests/support/Steering.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// The built-in station on a fresh install, its player steered by published joystick input.
class CarServiceSceneTest : public testing_support::TestWorld {
protected:
    // The car in slot 0 stands at (-6, 0, 8); its wheel areas sit a metre outside each wheel.
    static constexpr engine::Vec3 FRONT_LEFT{-8, 0, 9.3f};
    static constexpr engine::Vec3 REAR_LEFT{-8, 0, 6.7f};
    static constexpr engine::Vec3 FRONT_RIGHT{-4, 0, 9.3f};
    static constexpr engine::Vec3 REAR_RIGHT{-4, 0, 6.7f};
    static constexpr engine::Vec3 DUMPSTER{9, 0, -4};
    static constexpr engine::Vec3 WHEEL_SUPPLY{-9, 0, -6};

    void SetUp() override {
        world.MakeCurrent();
        framework::EventController::AddListener(framework::ObservedEventType::CarRepaired,
                                                framework::GameEventHandler::Of(countRepaired));
        app::RegisterAllComponents(registry);
        level.emplace(engine::level::LevelLoader(registry).Load(engine::level::LevelText::Default(), world));
        Frames(3);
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

    int Carried(StackItemType type) const {
        int count = 0;
        for (const auto& item : player->stackItems) {
            count += item != nullptr && item->StackItemType() == type ? 1 : 0;
        }
        return count;
    }

    engine::types::TypeRegistry registry;
    std::optional<engine::level::LoadedLevel> level;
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
    EXPECT_EQ(Carried(StackItemType::OldWheel), 4);
    WalkTo(DUMPSTER, 1);
    EXPECT_EQ(player->StackItemCount(), 0);

    // Four new wheels from the supply, onto the car.
    WalkTo(WHEEL_SUPPLY, 1.5f);
    EXPECT_EQ(Carried(StackItemType::NewWheel), 4);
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
    EXPECT_EQ(CarSummary(world),
              "cars waiting 1, cars served 1, jobs completed Wheels 1 Fuel 0 Door 0 Spoiler 0 Mirror 0, gold "
              "earned 5");
}

}  // namespace
}  // namespace game
