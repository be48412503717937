/*
 * Loads small levels written as JSON text and checks that the values reach the effect components
 * in their typed form: numbers, vectors, enums and references to objects, components and
 * templates. The fixture fills a type registry, and the loader uses it to build the scene objects
 * in the test world. Templates come back in the loaded level and are copied into the world on
 * request. After a load, the tests find objects by name or child index, read their fields, and in
 * places run a frame or a burst to see the values at work.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/scene/SceneNode.h"
#include "engine/ui/Image.h"
#include "framework/effects/CameraShaker.h"
#include "framework/effects/ObjectFollow.h"
#include "framework/effects/Rotator.h"
#include "framework/effects/UI_BurstController.h"
#include "framework/effects/UI_ProgressBarController.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using framework::FollowRotationMode;
using framework::ObjectFollow;
using framework::Rotator;

// The component types have to be registered before the first `Load`, since the level text names
// them by strings such as "Rotator". The constructor body may use the registry although it is
// declared last, because members are initialised before the body runs.
class EffectsLevelData : public testing_support::TestWorld {
protected:
    EffectsLevelData() { app::RegisterAllComponents(registry); }

    // Scene objects go straight into `world`, while templates are reached only through the
    // returned level. A test that instantiates a template therefore has to keep the result.
    engine::level::LoadedLevel Load(const std::string& content) {
        return engine::level::LevelLoader(registry).Load({"effects.json", content}, world);
    }

    engine::types::TypeRegistry registry;
};

// The text holds two kinds of object path: "/Player" starts at the scene's root, while "Wheel" has
// no leading slash and is looked up inside the template that contains it.
TEST_F(EffectsLevelData, FollowAndRotatorTakeTheirEditorFieldsAndCopiesKeepThem) {
    const auto level = Load(R"({
        "format": "station-level", "version": 1,
        "scene": [
            {"name": "Player", "position": [5, 0, 5]},
            {"name": "Camera", "components": [{"type": "ObjectFollow", "fields": {
                "followRotation": false, "followRotationMode": "Y", "offset": [0, 10, -10],
                "target": {"object": "/Player"}}}]}
        ],
        "templates": {"Car": {"name": "Car", "children": [
            {"name": "Wheel", "components": [{"type": "Rotator", "fields": {
                "rotationSpeed": 2, "rotateBetweenValues": true, "rotateDirectly": true, "isRotating": false,
                "rotationVector": [1, 2, 3],
                "rotationVectorData": {"useSeed": true, "seed": 12345, "minValue": [-20, -20, -20],
                                       "maxValue": [20, 20, 20]}}}]},
            {"name": "Badge", "components": [{"type": "ObjectFollow", "fields": {"target": {"object": "Wheel"}}}]}
        ]}},
        "assets": {}
    })");

    const auto* follow = world.FindObject("Camera")->Get<ObjectFollow>();
    ASSERT_NE(follow, nullptr);
    EXPECT_FALSE(follow->followRotation);
    // The enum is written as the name of its value, here "Y".
    EXPECT_EQ(follow->followRotationMode, FollowRotationMode::Y);
    EXPECT_EQ(follow->offset, Vec3(0, 10, -10));
    EXPECT_EQ(follow->Target(), &world.FindObject("Player")->Node());
    // The follower moves during a frame, so its position can be checked only after one has run.
    Frames(1);
    // The player's (5, 0, 5) plus the offset (0, 10, -10) gives (5, 10, -5).
    EXPECT_EQ(follow->Node().Position(), Vec3(5, 10, -5));

    auto& car = world.Instantiate(*level.Template("Car"));
    // Child indices follow the order in the text: 0 is Wheel and 1 is Badge.
    const auto* rotator = car.Node().Child(0).Object().Get<Rotator>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(rotator->rotationSpeed, 2.0f);
    EXPECT_TRUE(rotator->rotateBetweenValues);
    EXPECT_TRUE(rotator->rotateDirectly);
    EXPECT_FALSE(rotator->isRotating);
    EXPECT_EQ(rotator->rotationVector, Vec3(1, 2, 3));
    EXPECT_EQ(rotator->rotationVectorData.seed, 12345);
    // The velocity is drawn on creation even though `isRotating` is false, and it is kept apart
    // from the fixed `rotationVector`. RotatorTest expects the same three numbers for the same
    // seed and range, so a change to the generator affects both tests.
    EXPECT_EQ(rotator->rotationValue, Vec3(-4.5299263f, -18.170975f, 12.2246895f))
        << "the copy draws from its own generator, starting at position 0";

    const auto* badge = car.Node().Child(1).Object().Get<ObjectFollow>();
    EXPECT_EQ(badge->Target(), &car.Node().Child(0)) << "a reference inside the template maps to the copy";
    // Badge leaves this field out of the text, so the component's default stays.
    EXPECT_EQ(badge->followRotationMode, FollowRotationMode::XYZ);
}

// Most fields get values of their own, so that one read into the wrong place shows up. The result
// of `Load` is not needed here, because everything checked is found in the world.
TEST_F(EffectsLevelData, ShakerBurstAndBarTakeTheirEditorFields) {
    Load(R"({
        "format": "station-level", "version": 1,
        "scene": [
            {"name": "Rig", "components": [{"type": "CameraShaker", "fields": {
                "targetCamera": {"object": "/Rig/Camera"}, "maxShake": [5, 6, 7], "seed": 9,
                "shakeMethod": "Random", "shakeReductionType": "Cubic", "magnitudeReduction": 0.25,
                "noiseSpeed": 0.3, "m_testShakeAmount": 0.4, "m_testShakeDuration": 2}}],
             "children": [{"name": "Camera"}]},
            {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"name": "Origin", "components": [{"type": "UiRect", "fields": {"sizeDelta": [200, 100]}}]},
                {"name": "Counter", "components": [{"type": "UiRect"}]},
                {"name": "Bar", "components": [{"type": "Image"}, {"type": "UI_ProgressBarController",
                    "fields": {"fillImage": {"object": "/Canvas/Bar", "component": "Image"}, "fillSpeed": 3,
                               "targetProgress": 0.5}}]},
                {"name": "Burst", "components": [{"type": "UI_BurstController", "fields": {
                    "randomData": {"useSeed": true, "seed": 4, "minValue": 0, "maxValue": 0},
                    "previewIndex": 0,
                    "itemsToPool": [{"pooledObject": {"template": "Coin"}, "pooledAmount": 3,
                        "target": {"object": "/Canvas/Counter", "component": "UiRect"},
                        "originBounds": {"object": "/Canvas/Origin", "component": "UiRect"},
                        "targetCanvas": {"object": "/Canvas", "component": "Canvas"},
                        "transitionTime": 1, "transitionTimeOffset": 0.25}]}}]}
            ]}
        ],
        "templates": {"Coin": {"name": "Coin", "components": [{"type": "UiRect"}, {"type": "Image"},
                                                             {"type": "UI_BurstEntity"}]}},
        "assets": {}
    })");

    const auto* shaker = world.FindObject("Rig")->Get<framework::CameraShaker>();
    ASSERT_NE(shaker, nullptr);
    // The camera is a child that the text lists after the component referring to it, so a
    // reference may point to an object that comes later.
    EXPECT_EQ(shaker->targetCamera.Get(), &shaker->Node().Child(0).Object());
    EXPECT_EQ(shaker->maxShake, Vec3(5, 6, 7));
    // The seed is read from the generator, which shows that the generator was built with the
    // loaded value and not with a default.
    EXPECT_EQ(shaker->rng.GetSeed(), 9);
    EXPECT_EQ(shaker->shakeMethod, framework::ShakeMethod::Random);
    EXPECT_EQ(shaker->shakeReductionType, framework::ShakeReductionType::Cubic);
    // This is the shaker's own copy of the decay rate, so it has to be taken after the loaded
    // `magnitudeReduction` is in place.
    EXPECT_EQ(shaker->initialMagnitudeReduction, 0.25f);
    EXPECT_EQ(shaker->noiseSpeed, 0.3f);
    EXPECT_EQ(shaker->m_testShakeAmount, 0.4f);
    EXPECT_EQ(shaker->m_testShakeDuration, 2.0f);

    engine::SceneObject& canvas = *world.FindObject("Canvas");
    // Below the canvas, index 0 is Origin, 1 is Counter, 2 is Bar and 3 is Burst.
    auto* bar = canvas.Node().Child(2).Object().Get<framework::UI_ProgressBarController>();
    ASSERT_NE(bar, nullptr);
    // A reference with a "component" entry leads to that component on the object, not to the
    // object itself.
    EXPECT_EQ(bar->fillImage.Get(), canvas.Node().Child(2).Object().Get<engine::Image>());
    EXPECT_EQ(bar->fillSpeed, 3.0f);
    EXPECT_EQ(bar->targetProgress, 0.5f);

    auto* burst = canvas.Node().Child(3).Object().Get<framework::UI_BurstController>();
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->itemsToPool.size(), 1u);
    const auto& item = burst->itemsToPool[0];
    // Target and origin are both of type UiRect, so only comparing them with two different
    // children reveals a swap.
    EXPECT_EQ(item.target.Get(), canvas.Node().Child(1).Object().Get<engine::UiRect>());
    EXPECT_EQ(item.originBounds.Get(), canvas.Node().Child(0).Object().Get<engine::UiRect>());
    EXPECT_EQ(item.targetCanvas.Get(), canvas.Get<engine::Canvas>());
    EXPECT_EQ(item.transitionTime, 1.0f);
    EXPECT_EQ(item.transitionTimeOffset, 0.25f);
    EXPECT_TRUE(burst->randomData.useSeed);
    // The pool already holds its three copies before the first burst.
    ASSERT_EQ(burst->GetAllPooledObjects(0).size(), 3u);
    burst->Burst(0);
    // Nine draws for three copies make three per copy. They are counted although minimum and
    // maximum are both 0, so the position reveals the draws even where the drawn values cannot.
    EXPECT_EQ(burst->randomData.Rng().GetPosition(), 9) << "each copy is an image of the burst";
}

}  // namespace
