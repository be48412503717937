// A copy of a body, made by instantiation (through the registered fields) or by its copy constructor,
// takes the body's settings and none of its run-time state: not the move still pending on the
// original, not the original's place in the physics' list of bodies.
#include <gtest/gtest.h>

#include <memory>

#include "engine/level/types/TypeRegistry.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::Vec3;

class RigidBodyCopy : public physics_test::PhysicsScene {
protected:
    RigidBodyCopy() {
        engine::RegisterPhysicsComponents(registry);
        registry.AddComponentTypesTo(world);
    }
    engine::types::TypeRegistry registry;
};

// A copy that took the original's listing would not be listed itself and would not move at all.
TEST_F(RigidBodyCopy, TakesTheSettingsAndNeitherThePendingMoveNorTheListing) {
    auto& original = Object("Original");
    auto& body = original.Add<engine::RigidBody>();
    body.useGravity = false;
    body.velocity = {1, 0, 0};
    body.MovePosition({5, 0, 0});

    const engine::SceneObject& instantiated = world.Instantiate(original);
    engine::SceneObject& constructed = Object("Constructed");
    constructed.Attach(std::make_unique<engine::RigidBody>(body));
    Steps(1);

    EXPECT_NEAR(original.Node().Position().x, 5.02f, 1e-5f) << "put at 5, then moved by its velocity";
    for (const engine::SceneObject* copy :
         {&instantiated, static_cast<const engine::SceneObject*>(&constructed)}) {
        SCOPED_TRACE(copy->Name());
        const auto& copied = *copy->Get<engine::RigidBody>();
        EXPECT_FALSE(copied.isKinematic);
        EXPECT_FALSE(copied.useGravity);
        EXPECT_EQ(copied.velocity, Vec3(1, 0, 0));
        EXPECT_NEAR(copy->Node().Position().x, 0.02f, 1e-6f) << "moved by its velocity alone";
    }
}

}  // namespace
