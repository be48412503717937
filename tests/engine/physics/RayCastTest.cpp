/*
 * Casts rays along +Z through a fixed row of three objects and checks which collider is returned,
 * at what distance and with what normal. The fixture builds the row afresh for each case, the case
 * may then alter the box, and one cast follows without any physics step in between. The table
 * varies reach, layer mask, trigger handling and the state of the box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::PhysicsWorld;
using engine::Vec3;

// Along +Z from the origin: a trigger at 2 (layer 0), a box at 5 (layer 0), a sphere at 10 (layer 3).
class RayCastScene : public physics_test::PhysicsScene {
protected:
    engine::SceneObject* trigger = nullptr;
    engine::SceneObject* box = nullptr;
    engine::SceneObject* sphere = nullptr;

    // The near surfaces lie at 2 - 0.5 = 1.5 for the trigger, 5 - 1 = 4 for the box and 10 - 0.5 =
    // 9.5 for the sphere, the distances the table expects.
    void SetUp() override {
        trigger = &Box("Trigger", {0, 0, 2}, {1, 1, 1}, true);
        box = &Box("Box", {0, 0, 5}, {2, 2, 2}, false);
        sphere = &Object("Sphere");
        sphere->Node().SetPosition({0, 0, 10});
        sphere->SetLayer(3);
        sphere->Add<engine::SphereCollider>().radius = 0.5f;
    }

    std::optional<engine::RayHit> Cast(float maxDistance, std::uint32_t mask, bool hitTriggers) {
        // The direction has length 2 on purpose: distances must come back in world units, so the
        // box is at 4 and not at 2.
        return world.System<PhysicsWorld>().RayCast({0, 0, 0}, {0, 0, 2}, maxDistance, mask, hitTriggers);
    }
};

struct RayCastCase {
    std::string name;
    // May be null for the unchanged row, so it is tested before the call; calling an empty
    // std::function throws.
    std::function<void(engine::SceneObject& box)> arrange;
    float maxDistance;
    std::uint32_t mask;
    bool hitTriggers;
    std::string expected;  // empty: no hit
    float distance;
};

class RayCasts : public RayCastScene, public ::testing::WithParamInterface<RayCastCase> {};

TEST_P(RayCasts, ReturnTheNearestColliderAllowed) {
    const RayCastCase& c = GetParam();
    if (c.arrange) {
        c.arrange(*box);
    }
    const auto hit = Cast(c.maxDistance, c.mask, c.hitTriggers);
    if (c.expected.empty()) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Object().Name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // The ray starts at the origin and runs along Z, so the hit point's z equals the distance.
    EXPECT_NEAR(hit->point.z, c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
}

const float ALL = PhysicsWorld::INFINITE_DISTANCE;
const std::uint32_t EVERY = PhysicsWorld::ALL_LAYERS;

// A mask has one bit per layer: 1u << 3 leaves the sphere alone, while 1u << 1 matches none of the
// three. A reach of 3.9 ends just before the box's face at 4. When the box is out of play, the
// sphere behind it is the nearest solid.
INSTANTIATE_TEST_SUITE_P(
    Cases, RayCasts,
    ::testing::Values(RayCastCase{"NearestSolid", nullptr, ALL, EVERY, false, "Box", 4},
                      RayCastCase{"TriggersWhenAsked", nullptr, ALL, EVERY, true, "Trigger", 1.5f},
                      RayCastCase{"MaskSkipsLayerZero", nullptr, ALL, 1u << 3, false, "Sphere", 9.5f},
                      RayCastCase{"MaskWithoutAnyLayerHit", nullptr, ALL, 1u << 1, false, "", 0},
                      RayCastCase{"TooShort", nullptr, 3.9f, EVERY, false, "", 0},
                      RayCastCase{"InactiveObjectsAreNotHit", [](auto& b) { b.SetActive(false); }, ALL, EVERY,
                                  false, "Sphere", 9.5f},
                      RayCastCase{"DisabledCollidersAreNotHit",
                                  [](auto& b) { b.template Get<engine::Collider>()->SetEnabled(false); }, ALL,
                                  EVERY, false, "Sphere", 9.5f},
                      RayCastCase{"FollowsMovesAtOnce",
                                  [](auto& b) {
                                      // Behind the sphere now. No step runs before the cast, so a
                                      // pose kept from earlier would still return the box at 4.
                                      b.Node().SetPosition({0, 0, 20});
                                  },
                                  ALL, EVERY, false, "Sphere", 9.5f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
