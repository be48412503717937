#pragma once

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "tests/engine/physics/OverlapRecorder.h"
#include "tests/support/TestWorld.h"

namespace physics_test {

// A world stepped one physics step per tick, with a shared journal of overlap events.
class PhysicsScene : public testing_support::TestWorld {
protected:
    std::vector<std::string> journal;

    void Steps(int count) { Frames(count, engine::World::PHYSICS_STEP); }

    // A listening object with a box collider of `size` at `position`.
    engine::SceneObject& Box(const std::string& name, engine::Vec3 position, engine::Vec3 size = {2, 2, 2},
                             bool trigger = true) {
        engine::SceneObject& object = Object(name);
        object.Node().SetPosition(position);
        auto& box = object.Add<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        object.Add<OverlapRecorder>(&journal);
        return object;
    }

    // A listening body with a sphere collider; kinematic unless asked, without gravity.
    engine::SceneObject& Walker(const std::string& name, engine::Vec3 position, float radius = 0.25f,
                                bool kinematic = true) {
        engine::SceneObject& object = Object(name);
        object.Node().SetPosition(position);
        auto& body = object.Add<engine::RigidBody>();
        body.isKinematic = kinematic;
        body.useGravity = false;
        object.Add<engine::SphereCollider>().radius = radius;
        object.Add<OverlapRecorder>(&journal);
        return object;
    }

    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

}  // namespace physics_test
