/*
 * Checks how solid colliders push a moving body out of walls and floors, and which bodies are left
 * where they are. The scenes are built from solid boxes and sphere walkers, then stepped while the
 * real overlap is measured through the shape separation code. Positions and velocities show the
 * outcome of the push, and the shared journal shows that a resting contact is reported once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/ShapeSeparation.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::Vec3;
using ::testing::ElementsAre;

class PushOut : public physics_test::PhysicsScene {
protected:
    // The deepest overlap between the walker and any of `walls` over the coming steps.
    float DeepestOverlap(engine::SceneObject& walker, const std::vector<engine::SceneObject*>& walls,
                         int steps) {
        // Separation is negative while shapes overlap, so starting at 0 makes the result 0 when
        // they never do; gaps are ignored.
        float deepest = 0;
        for (int i = 0; i < steps; ++i) {
            // Measuring after every single step catches an overlap that a later step would have
            // resolved.
            Steps(1);
            for (engine::SceneObject* wall : walls) {
                const auto separation =
                    engine::ShapeSeparation::Between(walker.Get<engine::Collider>()->WorldShape(),
                                                     wall->Get<engine::Collider>()->WorldShape());
                deepest = std::min(deepest, separation.distance);
            }
        }
        return deepest;
    }
};

// The wall's near face is at 2.5 - 0.5 = 2, so a sphere of radius 0.5 stops with its centre at
// 1.5. The body keeps being stepped after it arrives, and a flickering contact would add End and
// further Begin lines to the journal.
TEST_F(PushOut, ABodyWalkingIntoAWallStopsAtItAndKeepsOneContact) {
    auto& wall = Box("Wall", {2.5f, 0, 0}, {1, 4, 4}, false);
    auto& walker = Walker("Walker", {0, 0, 0}, 0.5f, false);
    auto& body = *walker.Get<engine::RigidBody>();
    body.velocity = {5, 0, 0};
    EXPECT_GT(DeepestOverlap(walker, {&wall}, 50), -1e-4f);
    EXPECT_NEAR(walker.Node().Position().x, 1.5f, 1e-4f);
    EXPECT_EQ(body.velocity, Vec3(0, 0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("Wall:Begin:Walker", "Walker:Begin:Wall"));
}

TEST_F(PushOut, ABodyFallingOntoTheFloorRestsOnIt) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10}, false);
    auto& walker = Walker("Walker", {0, 3, 0}, 0.5f, false);
    walker.Get<engine::RigidBody>()->useGravity = true;
    Steps(150);
    // The floor's top is at -0.5 + 0.5 = 0, so the centre rests one radius above it.
    EXPECT_NEAR(walker.Node().Position().y, 0.5f, 1e-3f);
    EXPECT_THAT(TakeJournal(), ElementsAre("Floor:Begin:Walker", "Walker:Begin:Floor"));
}

TEST_F(PushOut, ABodySlidesAlongATurnedWallAndIsKeptOutOfACorner) {
    auto& turned = Box("Turned", {3, 0, 0}, {1, 4, 8}, false);
    turned.Node().SetEuler({0, 45, 0});
    auto& walker = Walker("Walker", {0, 0, 0}, 0.5f, false);
    // The face turned by 45 degrees takes away the part of the velocity that points into it: (5,
    // 0, 0) becomes about (2.5, 0, 2.5).
    walker.Get<engine::RigidBody>()->velocity = {5, 0, 0};
    EXPECT_GT(DeepestOverlap(walker, {&turned}, 40), -1e-3f);
    // The velocity along the face is kept: it slides towards +Z.
    EXPECT_GT(walker.Node().Position().z, 1);

    auto& left = Box("Left", {-2, 0, -10}, {1, 4, 30}, false);
    auto& back = Box("Back", {0, 0, -12}, {30, 4, 1}, false);
    // From here the walker is 1 away from touching either wall, so it meets both together. The
    // inner faces are at x = -1.5 and z = -11.5, which puts the centre at -1 and -11.
    walker.Node().SetPosition({0, 0, -10});
    walker.Get<engine::RigidBody>()->velocity = {-4, 0, -4};
    EXPECT_GT(DeepestOverlap(walker, {&left, &back}, 40), -1e-3f);
    EXPECT_NEAR(walker.Node().Position().x, -1, 1e-3f);
    EXPECT_NEAR(walker.Node().Position().z, -11, 1e-3f);
}

TEST_F(PushOut, KinematicBodiesTriggersAndWallsOnBodiesDoNotPush) {
    Box("Wall", {2.5f, 0, 0}, {1, 4, 4}, false);
    // This body and the ghost start at the wall's very centre, so any push would show as a changed
    // position.
    auto& kinematic = Walker("Kinematic", {2.5f, 0, 0}, 0.5f, true);
    auto& ghost = Walker("Ghost", {2.5f, 0, 0}, 0.5f, false);
    ghost.Get<engine::Collider>()->isTrigger = true;
    // At z = 3 the sphere is clear of the wall, which ends at z = 2. What it overlaps is the box
    // on its own child object, which must not push it.
    auto& pushed = Walker("Pushed", {2.5f, 0, 3}, 0.5f, false);
    auto& carried = Object("CarriedWall", &pushed.Node());
    carried.Add<engine::BoxCollider>();
    Steps(3);
    EXPECT_EQ(kinematic.Node().Position(), Vec3(2.5f, 0, 0));
    EXPECT_EQ(ghost.Node().Position(), Vec3(2.5f, 0, 0));
    EXPECT_EQ(pushed.Node().Position(), Vec3(2.5f, 0, 3));
}

}  // namespace
