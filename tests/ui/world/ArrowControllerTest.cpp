/*
 * Checks an arrow carried by the player: when it appears, when it disappears and which way it
 * turns. The fixture puts the owner at the origin, and PointAt places the target, hands it to the
 * arrow and runs one frame, after which scale and direction can be read. Hiding lasts until the
 * arrow is pointed again, while turning goes on regardless.
 */
#include "ui/world/ArrowController.h"

#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

namespace game {
namespace {

const engine::Vec3 SHOWN{1, 1, 1};
const engine::Vec3 HIDDEN{0, 0, 0};

// The player at the origin carrying the arrow, and a target the test places.
class ArrowControllerTest : public testing_support::TestWorld {
protected:
    engine::SceneObject* player = nullptr;
    engine::SceneObject* target = nullptr;
    ArrowController* arrow = nullptr;

    void SetUp() override {
        player = &Object("Player");
        target = &Object("Target");
        engine::SceneObject& arrowObject = Object("Arrow", &player->Node());
        // Inactive until arrowOwner is set, so the arrow does not start without the owner it
        // measures from.
        arrowObject.SetActive(false);
        arrow = &arrowObject.Add<ArrowController>();
        arrow->arrowOwner = player;
        arrowObject.SetActive(true);
    }

    void PointAt(const engine::Vec3& position) {
        target->Node().SetPosition(position);
        // Goes through the static call and not through the fixture's pointer, so it also relies on
        // the arrow having registered itself as the one Find returns. The target is moved first
        // because the next frame already measures the distance.
        IPointingArrow::PointAt(target->Node());
        Frames(1);
    }
};

TEST_F(ArrowControllerTest, HiddenAtCreationAndShownByPointingItAtATarget) {
    EXPECT_EQ(arrow->Node().LocalScale(), HIDDEN);
    EXPECT_EQ(IPointingArrow::Find(), arrow);
    PointAt({0, 0, 8});
    EXPECT_EQ(arrow->Node().LocalScale(), SHOWN);
    EXPECT_EQ(arrow->pointingTarget.Get(), target);
}

struct ProximityCase {
    engine::Vec3 target;
    bool hidden;
};

class ArrowProximity : public ArrowControllerTest, public testing::WithParamInterface<ProximityCase> {};

// Measured on the ground plane only, the threshold itself included.
TEST_P(ArrowProximity, HidesOnceTheHorizontalDistanceIsAtMostTheThreshold) {
    PointAt(GetParam().target);
    EXPECT_EQ(arrow->Node().LocalScale(), GetParam().hidden ? HIDDEN : SHOWN);
}

// The height is left out: {0.9, 5, 0} counts as 0.9 and {0, -40, 1} as 1, so both hide. {0.6, 0,
// 0.8} has length 1 and shows that the straight distance is used, not the single axes.
INSTANTIATE_TEST_SUITE_P(Threshold, ArrowProximity,
                         testing::Values(ProximityCase{{0.9f, 5, 0}, true}, ProximityCase{{1, 0, 0}, true},
                                         ProximityCase{{0, -40, 1}, true},
                                         ProximityCase{{0.6f, 0, 0.8f}, true},
                                         ProximityCase{{1.01f, 0, 0}, false},
                                         ProximityCase{{0, 0, 9}, false}));

TEST_F(ArrowControllerTest, NeverShowsItselfAgainButKeepsTurningWhileHidden) {
    PointAt({0.5f, 0, 0});
    ASSERT_EQ(arrow->Node().LocalScale(), HIDDEN);

    // The owner is now 10.5 units from the target, far beyond the threshold, yet distance alone
    // must not bring the arrow back.
    player->Node().SetPosition({-10, 0, 0});
    Frames(3);
    EXPECT_EQ(arrow->Node().LocalScale(), HIDDEN);
    EXPECT_EQ(arrow->pointingTarget.Get(), target);
    // From the target towards the owner: -X.
    EXPECT_NEAR(arrow->Node().Forward().x, -1, 1e-4f);
}

TEST_F(ArrowControllerTest, PointsFromTheTargetTowardsItsOwnerLessTheCorrection) {
    // The way from the target to the owner is (0, -3, -10); without its height it is -Z, a yaw of
    // 180 degrees.
    PointAt({0, 3, 10});
    const engine::Vec3 forward = arrow->Node().Forward();
    EXPECT_NEAR(forward.x, 0, 1e-4f);
    EXPECT_NEAR(forward.y, 0, 1e-4f);
    EXPECT_NEAR(forward.z, -1, 1e-4f);

    // The correction is subtracted per axis and the result wraps into 0 to 360: 0 - 10 gives 350,
    // 180 - 30 gives 150, 0 - 5 gives 355.
    arrow->rotationCorrection = {10, 30, 5};
    Frames(1);
    const engine::Vec3 euler = arrow->Node().LocalEuler();
    EXPECT_NEAR(euler.x, 350, 1e-3f);
    EXPECT_NEAR(euler.y, 150, 1e-3f);
    EXPECT_NEAR(euler.z, 355, 1e-3f);
}

}  // namespace
}  // namespace game
