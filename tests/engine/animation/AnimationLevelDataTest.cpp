/*
 * Loads a small level from JSON text in which a template names an animator description kept among
 * the assets. Two copies of the template must point to that one description and still each keep a
 * state of their own, which is shown by triggering only the first.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/RegisterAnimationComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/level/types/TypeRegistry.h"
#include "tests/support/TestWorld.h"

namespace {

using AnimationLevelData = testing_support::TestWorld;

// A driver's description as a named asset, shared by the copies of the template that uses it.
TEST_F(AnimationLevelData, TheDescriptionIsAnAssetThatCopiesShare) {
    engine::types::TypeRegistry registry;
    engine::RegisterAnimationComponents(registry);
    registry.Verify();
    const auto level = engine::level::LevelLoader(registry).Load(
        {"test.json", R"({"format": "station-level", "version": 1, "scene": [],
        "templates": {"Driver": {"components": [{"type": "Animator", "fields": {"controller": {"asset": "DriverAnimator"}}}]}},
        "assets": {"DriverAnimator": {"type": "AnimatorController", "fields": {
            "parameters": [{"name": "ExitCar", "type": "Trigger"}, {"name": "IsWalking", "defaultValue": true}],
            "layers": [{"name": "Base", "defaultState": "Sitting",
                "states": [{"name": "Walking", "loop": true},
                           {"name": "Sitting", "duration": 2, "events": [{"time": 0.5, "name": "OpenDoor"}]}],
                "transitions": [{"from": "Sitting", "to": "Walking",
                                 "conditions": [{"parameter": "ExitCar"}]}]}]}}}})"},
        world);
    const auto* description = level.Asset<engine::AnimatorController>("DriverAnimator");
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->Problems().empty());
    ASSERT_EQ(description->layers.size(), 1u);
    // States keep the order of the text, so index 1 is Sitting, with its event at 0.5.
    EXPECT_FLOAT_EQ(description->layers[0].states[1].events[0].time, 0.5f);

    auto& first = *world.Instantiate(*level.Template("Driver")).Get<engine::Animator>();
    auto& second = *world.Instantiate(*level.Template("Driver")).Get<engine::Animator>();
    // The addresses are compared, not the contents: a copied description would fail even if it
    // were equal.
    EXPECT_EQ(first.controller, description);
    EXPECT_EQ(second.controller, description);
    EXPECT_TRUE(first.Bool("IsWalking"));
    // The trigger is set on the first animator only, and one frame is enough for it to take the
    // transition. The second stays in Sitting, the default state, although Walking is listed
    // first.
    first.SetTrigger("ExitCar");
    Frames(1);
    EXPECT_EQ(first.CurrentStateName(), "Walking");
    EXPECT_EQ(second.CurrentStateName(), "Sitting");
}

}  // namespace
