#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "app/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/navigation/NavAgent.h"
#include "engine/types/TypeRegistry.h"
#include "game/player/FSMAgent.h"
#include "tests/support/StationSave.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

// The built-in station with its wheel stand and wheel helper bought, left to itself.
class WheelHelperSceneTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        world.MakeCurrent();
        app::RegisterAllComponents(registry);
        testing_support::SaveBoughtAreas(world.Preferences(), {testing_support::StationArea::WheelStand,
                                                               testing_support::StationArea::WheelHelper});
        level.emplace(engine::level::LevelLoader(registry).Load(engine::level::LevelText::Default(), world));
        Frames(3);
    }

    engine::types::TypeRegistry registry;
    std::optional<engine::level::LoadedLevel> level;
};

TEST_F(WheelHelperSceneTest, TheWheelHelperFillsTheDepositStandAndThenWaitsAtItsIdlePoint) {
    auto* helper = world.FindFirstActive<FSMAgent>();
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(helper->linkedInteractableItem, nullptr);
    EXPECT_EQ(helper->RemainingFreeSlots(), 4);
    EXPECT_EQ(helper->Agent()->speed, 2) << "the helper-speed stat";

    Seconds(25);
    EXPECT_EQ(helper->RemainingFreeSlots(), 0);
    EXPECT_EQ(helper->Fsm().CurrentState(), nullptr) << "standing, checking for room";
    EXPECT_LT(glm::distance(helper->Node().Position(), helper->IdlePosition()), FSMAgent::ARRIVAL_DISTANCE);
    EXPECT_TRUE(log.Contains("Object WheelHelper - speed set to 2"));
}

}  // namespace
}  // namespace game
