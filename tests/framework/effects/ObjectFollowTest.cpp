/*
 * Tests a follower that places its node at the target's position plus a world-space offset and can
 * copy the target's rotation. The fixture puts the target at (5, 0, 5) with an offset of (0, 10,
 * -10), so one frame takes the follower from the origin to (5, 10, -5). Nothing moves until a
 * frame runs.
 */
#include "framework/effects/ObjectFollow.h"

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using framework::FollowRotationMode;
using framework::ObjectFollow;

// Also used for Euler angles, where it compares plain numbers: 0 and 360 degrees would not match.
MATCHER_P(Near, expected, "") {
    return engine::Distance(arg, expected) < 1e-3f;
}

// Moves its node by a fixed step in every per-frame hook.
class Mover : public engine::Component {
public:
    Vec3 step{0, 0, 0};

protected:
    void OnFrame() override { Node().Translate(step); }
};

class ObjectFollowTest : public testing_support::TestWorld {
protected:
    // The follower is made before the target so that a per-frame follower would lag behind.
    void SetUp() override {
        follower = &Object("Camera").Add<ObjectFollow>();
        target = &Object("Player");
        follower->offset = Vec3(0, 10, -10);
        follower->SetTarget(&target->Node());
        target->Node().SetPosition(Vec3(5, 0, 5));
    }

    engine::SceneNode& FollowerNode() { return follower->Node(); }

    ObjectFollow* follower = nullptr;
    engine::SceneObject* target = nullptr;
};

TEST_F(ObjectFollowTest, KeepsTheWorldOffsetWhateverTheRotations) {
    // Both nodes are turned, so an offset applied in either one's local axes would end somewhere
    // else.
    target->Node().SetEuler(Vec3(20, 70, 10));
    FollowerNode().SetEuler(Vec3(0, 180, 0));
    Frames(1);
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(5, 10, -5)));
}

TEST_F(ObjectFollowTest, FollowsAfterTheFramesOrdinaryUpdates) {
    target->Add<Mover>().step = Vec3(1, 0, 0);
    Frames(1);
    // The target moves from x = 5 to 6 within this frame; a follower that ran before the mover
    // would still be at 5.
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(6, 10, -5)));
    Frames(2);
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(8, 10, -5)));
}

TEST_F(ObjectFollowTest, RotationModes) {
    struct Case {
        bool followRotation;
        FollowRotationMode mode;
        Vec3 expectedEuler;
    };
    // Target: 30 degrees about the vertical axis and 45 about its side axis.
    const Vec3 targetEuler(45, 30, 0);
    const Vec3 ownEuler(10, 200, 20);
    // Mode Y takes only the target's 30 degrees and keeps the follower's own 10 and 20.
    const std::vector<Case> cases = {
        {true, FollowRotationMode::XYZ, targetEuler},
        {true, FollowRotationMode::Y, Vec3(10, 30, 20)},
        {false, FollowRotationMode::XYZ, ownEuler},
        {false, FollowRotationMode::Y, ownEuler},
    };
    target->Node().SetEuler(targetEuler);
    for (const auto& c : cases) {
        // Each case starts over, because the previous one may have overwritten the angles that
        // mode Y has to keep.
        FollowerNode().SetEuler(ownEuler);
        follower->followRotation = c.followRotation;
        follower->followRotationMode = c.mode;
        Frames(1);
        EXPECT_THAT(FollowerNode().Euler(), Near(c.expectedEuler))
            << "followRotation " << c.followRotation << ", mode " << static_cast<int>(c.mode);
    }
}

TEST_F(ObjectFollowTest, StaysWhereItIsWithoutATarget) {
    FollowerNode().SetPosition(Vec3(1, 2, 3));
    follower->SetTarget(nullptr);
    Frames(1);
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(1, 2, 3)));

    follower->SetTarget(&target->Node());
    world.Destroy(*target);
    Frames(1);  // destruction happens at the end of the frame
    EXPECT_EQ(follower->Target(), nullptr);
    // The target still existed while the frame above ran, so the follower may have moved and is
    // put back first.
    FollowerNode().SetPosition(Vec3(1, 2, 3));
    Frames(1);
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(1, 2, 3)));
}

TEST_F(ObjectFollowTest, FollowsOnlyWhileEnabled) {
    follower->SetEnabled(false);
    Frames(1);
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(0, 0, 0)));
    follower->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(5, 10, -5)));
}

TEST_F(ObjectFollowTest, TargetCameraPositionIsWhereTheStepWouldGoWithoutMovingAnything) {
    target->Node().SetPosition(Vec3(-3, 1, 2));
    const Vec3 predicted = follower->CalculateTargetCameraPosition(target->Node());
    // (-3, 1, 2) plus (0, 10, -10).
    EXPECT_THAT(predicted, Near(Vec3(-3, 11, -8)));
    EXPECT_THAT(FollowerNode().Position(), Near(Vec3(0, 0, 0)));
    Frames(1);
    EXPECT_THAT(FollowerNode().Position(), Near(predicted));
}

}  // namespace
