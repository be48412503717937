#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/LevelText.h"
#include "engine/scene/SceneNode.h"
#include "engine/types/TypeRegistry.h"
#include "framework/effects/ObjectFollow.h"
#include "framework/effects/Rotator.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using framework::FollowRotationMode;
using framework::ObjectFollow;
using framework::Rotator;

class EffectsLevelData : public testing_support::TestWorld {
protected:
    EffectsLevelData() { app::RegisterAllComponents(registry); }

    engine::level::LoadedLevel Load(const std::string& content) {
        return engine::level::LevelLoader(registry).Load({"effects.json", content}, world);
    }

    engine::types::TypeRegistry registry;
};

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
    EXPECT_EQ(follow->followRotationMode, FollowRotationMode::Y);
    EXPECT_EQ(follow->offset, Vec3(0, 10, -10));
    EXPECT_EQ(follow->Target(), &world.FindObject("Player")->Node());
    Frames(1);
    EXPECT_EQ(follow->Node().Position(), Vec3(5, 10, -5));

    auto& car = world.Instantiate(*level.Template("Car"));
    const auto* rotator = car.Node().Child(0).Object().Get<Rotator>();
    ASSERT_NE(rotator, nullptr);
    EXPECT_EQ(rotator->rotationSpeed, 2.0f);
    EXPECT_TRUE(rotator->rotateBetweenValues);
    EXPECT_TRUE(rotator->rotateDirectly);
    EXPECT_FALSE(rotator->isRotating);
    EXPECT_EQ(rotator->rotationVector, Vec3(1, 2, 3));
    EXPECT_EQ(rotator->rotationVectorData.seed, 12345);
    EXPECT_EQ(rotator->rotationValue, Vec3(-4.5299263f, -18.170975f, 12.2246895f))
        << "the copy draws from its own generator, starting at position 0";

    const auto* badge = car.Node().Child(1).Object().Get<ObjectFollow>();
    EXPECT_EQ(badge->Target(), &car.Node().Child(0)) << "a reference inside the template maps to the copy";
    EXPECT_EQ(badge->followRotationMode, FollowRotationMode::XYZ);
}

}  // namespace
