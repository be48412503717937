/*
 * Lets the autopilot play the built-in level until the first car is served, then checks the
 * service tally. The fixture registers the component types before loading, since the loader works
 * from the registry, and adds the autopilot to the finished level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/Autopilot.h"
#include "app/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/types/TypeRegistry.h"
#include "game/cars/CarController.h"
#include "game/cars/CarSequenceController.h"
#include "game/cars/CarServiceTally.h"
#include "tests/support/TestWorld.h"

namespace app {
namespace {

// The built-in station on a fresh install, played by the autopilot.
class AutopilotSceneTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        world.MakeCurrent();
        RegisterAllComponents(registry);
        level.emplace(engine::level::LevelLoader(registry).Load(engine::level::LevelText::Default(), world));
        Object("Autopilot").Add<Autopilot>();
    }

    engine::types::TypeRegistry registry;
    // Optional because it can be filled only after SetUp has registered the types.
    std::optional<engine::level::LoadedLevel> level;
};

TEST_F(AutopilotSceneTest, ServesTheTutorialCarAndEarnsItsGold) {
    Frames(3);
    const auto* sequence = world.FindFirstActive<game::CarSequenceController>();
    ASSERT_NE(sequence, nullptr);
    ASSERT_NE(sequence->tutorialCar, nullptr);
    // Held as a Ref so that the car can be tested for null again after the frames below.
    const engine::Ref<game::CarController> tutorialCar = sequence->tutorialCar->Get<game::CarController>();
    ASSERT_NE(tutorialCar, nullptr);

    const game::CarServiceTally& tally = game::CarServiceTally::Of(world);
    // At most 5400 frames, which is 90 seconds at 60 frames a second. Stopping at the first served
    // car lets the checks see the car before it leaves; if the limit runs out, the count is still
    // 0 and the test fails.
    for (int frame = 0; frame < 60 * 90 && tally.carsServed == 0; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(tally.carsServed, 1);
    ASSERT_NE(tutorialCar, nullptr) << "it has not driven away yet";
    EXPECT_FALSE(tutorialCar->HasJobsToDo());
    EXPECT_EQ(tally.goldEarned, 5);
}

}  // namespace
}  // namespace app
