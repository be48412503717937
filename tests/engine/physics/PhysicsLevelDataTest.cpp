/*
 * Checks that physics and navigation components written in level data arrive with their fields,
 * both on a scene object and on a copy of a template, and that they work together afterwards. The
 * fixture registers both sets of components before the loader uses the registry. The copied helper
 * then walks into the loaded trigger area, whose recorder writes to the shared journal.
 */
#include <gtest/gtest.h>

#include "engine/level/LevelLoader.h"
#include "engine/level/LoadedLevel.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/RegisterNavigationComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::Vec3;

class PhysicsLevelData : public physics_test::PhysicsScene {
protected:
    PhysicsLevelData() {
        engine::RegisterPhysicsComponents(registry);
        engine::RegisterNavigationComponents(registry);
        registry.Verify();
    }
    engine::types::TypeRegistry registry;
};

// A helper template as level data gives it: a kinematic body with a capsule and an agent, and a
// trigger box; copies take every field, and their colliders work.
TEST_F(PhysicsLevelData, FieldsAreReadAndCopiedAndTheCopiesCollide) {
    const auto level =
        engine::level::LevelLoader(registry).Load({"test.json", R"({"format": "station-level", "version": 1,
        "scene": [{"name": "Area", "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 0.5, 0], "size": [4, 1, 4]}}]}],
        "templates": {"Helper": {"components": [
            {"type": "RigidBody", "fields": {"isKinematic": true, "useGravity": false, "velocity": [1, 0, 0]}},
            {"type": "CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
            {"type": "SphereCollider", "fields": {"radius": 0.2, "isTrigger": true}},
            {"type": "NavAgent", "fields": {"speed": 2, "angularSpeed": 360, "stoppingDistance": 0.1}}]}},
        "assets": {}})"},
                                                  world);
    auto& area = *level.Roots()[0];
    // Added in code after loading, and to the area alone, so the helper's side of an overlap
    // writes no lines.
    area.Add<physics_test::OverlapRecorder>(&journal);
    const auto& box = *area.Get<engine::BoxCollider>();
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(box.center, Vec3(0, 0.5f, 0));
    EXPECT_EQ(box.size, Vec3(4, 1, 4));

    // The area is 4 wide around x = 0, so starting at x = 10 puts the helper outside it.
    auto& helper = world.Instantiate(*level.Template("Helper"), Vec3(10, 0, 0), engine::rotation::Identity());
    const auto& body = *helper.Get<engine::RigidBody>();
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(body.useGravity);
    EXPECT_EQ(body.velocity, Vec3(1, 0, 0));
    const auto& capsule = *helper.Get<engine::CapsuleCollider>();
    EXPECT_FLOAT_EQ(capsule.radius, 0.3f);
    EXPECT_FLOAT_EQ(capsule.height, 1.8f);
    EXPECT_EQ(capsule.center, Vec3(0, 0.9f, 0));
    EXPECT_TRUE(helper.Get<engine::SphereCollider>()->isTrigger);
    auto& agent = *helper.Get<engine::NavAgent>();
    EXPECT_FLOAT_EQ(agent.speed, 2);
    EXPECT_FLOAT_EQ(agent.angularSpeed, 360);
    EXPECT_FLOAT_EQ(agent.stoppingDistance, 0.1f);

    agent.SetDestination({0, 0, 0});
    // The walk is 10 - 0.1 = 9.9 long and takes 4.95 seconds at speed 2, so five seconds are just
    // enough.
    Seconds(5);
    EXPECT_NEAR(agent.RemainingDistance(), 0.1f, 1e-4f);
    // The helper's capsule and sphere enter separately, which gives two equal lines. It stops
    // inside the area, so no Leave follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"Area:Enter:Helper", "Area:Enter:Helper"}));
}

}  // namespace
