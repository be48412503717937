/*
 * Runs the tweens that act on a scene node, such as moves, rotations, scales, jumps and paths, and
 * the general value tweens. Tests create a tween, advance the TweenWorld fixture with Steps(), and
 * compare the node and the recorded events with values worked out by hand. A step is 0.125 s,
 * which is exact in binary, so a tween of one second ends on the eighth step and event times can
 * be compared as text through Note() and At(). Most cases choose linear easing so that progress
 * equals elapsed time over duration.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/math/Quat.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::Vec3;
using testing::ElementsAre;
using tween_test::ExpectNear;
using tween_test::STEP;

using NodeTween = tween_test::TweenWorld;

TEST_F(NodeTween, MovesReadTheirStartAfterTheDelayAndEndOnTime) {
    auto& parent = Object("Parent");
    parent.Node().SetPosition({10, 0, 0});
    node.SetParent(&parent.Node(), false);
    auto& other = Object("Other");

    Tween world = Tween::Move(node, {10, 0, 4}, 1).WithEase(Ease::Linear).WithStartDelay(0.5f);
    world.WhenStarted(Note("start")).WhenCompleted(Note("end"));
    Tween local = Tween::LocalMove(other.Node(), {0, 2, 0}, 1).WithEase(Ease::Linear);
    Steps(2);  // 0.25 s: the delayed move has not read its start yet
    node.SetLocalPosition({0, 0, 2});
    Steps(6);  // 1.0 s: half way from where the node was when the delay ended
    // The delay ended at 0.5 s with the node at z = 2, so half of the way to 4 is 3. A start read
    // when the tween was made would give 2.
    ExpectNear(node.Position(), {10, 0, 3});
    ExpectNear(other.Node().LocalPosition(), {0, 2, 0});
    EXPECT_FALSE(local.IsActive());
    Steps(4);
    ExpectNear(node.Position(), {10, 0, 4});
    EXPECT_THAT(events, ElementsAre(At("start", 0.5f), At("end", 1.5f)));
    EXPECT_FALSE(world.IsActive());
}

// Starts a move from its per-frame hook on the frame it is told to.
class Mover : public engine::Component {
public:
    std::uint64_t startFrame = 0;
    Tween move;

protected:
    void OnFrame() override {
        // A tween made here exists only after the frame has begun, which is the case the test
        // below needs.
        if (World().FrameCount() == startFrame) {
            move = Tween::Move(Node(), {0, 0, 1}, 0.5f);
        }
    }
};

TEST_F(NodeTween, EndsItsDurationAfterItWasMadeEvenFromInsideAFrame) {
    auto& mover = object.Add<Mover>();
    mover.startFrame = 2;
    Steps(2);
    EXPECT_EQ(node.Position().z, 0);  // made in this frame's hooks: first moved in the next one
    Steps(3);
    EXPECT_TRUE(mover.move.IsActive());
    Steps(1);
    EXPECT_FALSE(mover.move.IsActive());
    // Half a second is four steps, and the frame that made the tween does not count as one of
    // them: 2 steps before and 4 after give 0.75 s.
    EXPECT_FLOAT_EQ(world.Time(), 2 * STEP + 0.5f);
}

TEST_F(NodeTween, ChangesThroughTheHandleOfARunningTweenApplyFromTheNextFrame) {
    Tween move = Tween::Move(node, {0, 0, 4}, 1).WithEase(Ease::Linear);
    Steps(2);
    EXPECT_FLOAT_EQ(node.Position().z, 1);
    // Progress is kept as time, not as a position, so a new curve is applied to the time already
    // run: at half way InQuad gives 0.25, and 4 * 0.25 is 1 again.
    move.WithEase(Ease::InQuad);
    Steps(2);
    EXPECT_FLOAT_EQ(node.Position().z, 1);  // InQuad at half way
    move.WithStartDelay(0.25f);             // 0.625 s after it was made is now 0.375 s into it
    Steps(1);
    // The node goes backwards, from 1 to 0.5625, because the longer delay takes time away from the
    // progress.
    EXPECT_FLOAT_EQ(node.Position().z, 4 * 0.375f * 0.375f);
}

TEST_F(NodeTween, DefaultEaseIsOutQuad) {
    Tween::Scale(node, 3, 1);
    Steps(4);
    // Scaling from 1 to 3 is half done in time, where OutQuad gives 0.75, so the scale is 2.5.
    ExpectNear(node.LocalScale(), Vec3(1 + 2 * 0.75f));
}

struct RotationCase {
    const char* name;
    bool local;
};

// The fixture is already a test class, so the parameter is added through WithParamInterface
// instead of TestWithParam.
class ShortestRotation : public tween_test::TweenWorld, public testing::WithParamInterface<RotationCase> {};

TEST_P(ShortestRotation, TurnsAcrossZeroInsteadOfTheLongWayRound) {
    const bool local = GetParam().local;
    auto& parent = Object("Parent");
    parent.Node().SetEuler({0, 5, 0});  // world yaw 355 to 15, local 350 to 10
    node.SetParent(&parent.Node(), false);
    node.SetLocalEuler({0, 350, 0});
    const auto yaw = [&] { return local ? node.LocalEuler().y : node.Euler().y; };
    const float startYaw = yaw();
    // The sum passes 360 and is wrapped, 375 to 15 in the world case and 370 to 10 in the local
    // one. Blending the plain numbers from 355 to 15 would turn 340 degrees backwards.
    const float endYaw = engine::rotation::NormalizeAngle(startYaw + 20);
    const Vec3 target(0, endYaw, 0);
    if (local) {
        Tween::LocalRotate(node, target, 1).WithEase(Ease::Linear);
    } else {
        Tween::Rotate(node, target, 1).WithEase(Ease::Linear);
    }
    for (int frame = 1; frame <= 8; ++frame) {
        Steps(1);
        // The turn is measured from the start as a signed shortest angle, so crossing zero does
        // not disturb it: 2.5 degrees a frame, 10 by frame 4 and 20 at the end.
        EXPECT_NEAR(engine::rotation::DeltaAngle(startYaw, yaw()), 20.0f * frame / 8, 1e-3f)
            << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(WorldAndLocal, ShortestRotation,
                         testing::Values(RotationCase{"World", false}, RotationCase{"Local", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTween, JumpRisesByItsPowerAboveTheStraightLine) {
    auto& parent = Object("Parent");
    parent.Node().SetPosition({0, 5, 0});
    node.SetParent(&parent.Node(), false);
    node.SetLocalPosition({0, 0, 0});
    auto& twice = Object("Twice");

    // The arguments after the target are the height, the number of jumps and the duration.
    Tween::LocalJump(node, {4, 2, 0}, 2.5f, 1, 1).WithEase(Ease::Linear);
    Tween::Jump(twice.Node(), {8, 0, 0}, 1, 2, 1).WithEase(Ease::Linear);
    float highest = 0;
    std::vector<float> twiceHeights;
    for (int frame = 1; frame <= 8; ++frame) {
        Steps(1);
        const Vec3 p = node.LocalPosition();
        highest = std::max(highest, p.y - p.x / 2);  // height above the line from (0,0,0) to (4,2,0)
        twiceHeights.push_back(twice.Node().Position().y);
    }
    // The peak is at half way, where the line is at y = 1 and the node at 3.5.
    EXPECT_NEAR(highest, 2.5f, 1e-4f);
    ExpectNear(node.LocalPosition(), {4, 2, 0});
    ExpectNear(node.Position(), {4, 7, 0});
    // Two jumps in eight frames take four frames each. The arc is 4p(1-p) for progress p within a
    // jump, so quarters give 0.75, 1, 0.75 and 0.
    EXPECT_THAT(twiceHeights, ElementsAre(0.75f, 1, 0.75f, 0, 0.75f, 1, 0.75f, 0));
}

TEST_F(NodeTween, SnappingJumpKeepsWholeUnits) {
    Tween::Jump(node, {3, 0, 0}, 1.4f, 1, 1, true).WithEase(Ease::Linear);
    Steps(3);
    ExpectNear(node.Position(), {1, 1, 0});  // (1.125, 1.3125) rounded
}

// Lengths 2, 4 and 2 over 2 seconds: points 1, 2 and 3 are reached at 0.5, 1.5 and 2 seconds.
const std::vector<Vec3> PATH{{0, 0, 2}, {4, 0, 2}, {4, 2, 2}};

TEST_F(NodeTween, PathReportsWaypointsFromZeroAndCompletesOnTime) {
    std::vector<std::string> reached;
    Tween path = Tween::Path(node, PATH, 2).WithEase(Ease::Linear);
    path.WhenWaypointReached([&](int index) { reached.push_back(At(std::to_string(index), world.Time())); })
        .WhenCompleted(Note("end"));
    Steps(1);
    ExpectNear(node.Position(), {0, 0, 0.5f});
    Steps(5);
    ExpectNear(node.Position(), {1, 0, 2});  // 3 of 8 along
    Steps(10);
    // Index 0 stands for the start of the path, reported on the first frame, so three points give
    // four reports and index 1 is PATH[0].
    EXPECT_THAT(reached, ElementsAre(At("0", STEP), At("1", 0.5f), At("2", 1.5f), At("3", 2)));
    EXPECT_THAT(events, ElementsAre(At("end", 2)));
    ExpectNear(node.Position(), {4, 2, 2});
}

TEST_F(NodeTween, PathStartingOnItsFirstPointReachesItAtOnce) {
    node.SetPosition(PATH[0]);
    std::vector<int> reached;
    Tween::Path(node, PATH, 1).WhenWaypointReached([&](int index) { reached.push_back(index); });
    Steps(1);
    // The first stretch has no length, so both the start and the first point are passed in the
    // first step. The next point is 4 units on and is not reached yet.
    EXPECT_THAT(reached, ElementsAre(0, 1));
}

class Gauge : public engine::Component {
public:
    float level = 0;
    engine::Vec3 offset{0, 0, 0};
};

TEST_F(NodeTween, ValueTweensThroughAccessorsAndInPlace) {
    auto& gauge = object.Add<Gauge>();
    // The accessors capture this local by reference, so it has to outlive the tween; the check at
    // the end that nothing is running confirms that it does.
    engine::Vec2 shown(0, 0);
    Tween::Value<float>(
        gauge, [&] { return gauge.level; }, [&](const float& v) { gauge.level = v; }, 2, 1)
        .WithEase(Ease::Linear);
    // This form writes straight to the field. The component that owns the field is also the
    // target, so the tween ends with it and does not write to it afterwards.
    Tween::Value(gauge, &gauge.offset, Vec3(4, 0, -4), 1).WithEase(Ease::Linear);
    Tween::Value<engine::Vec2>(
        object, [&] { return shown; }, [&](const engine::Vec2& v) { shown = v; }, {1, 1}, 1)
        .WithEase(Ease::InQuad);
    Steps(4);
    EXPECT_FLOAT_EQ(gauge.level, 1);
    ExpectNear(gauge.offset, {2, 0, -2});
    // InQuad at half way is 0.5 * 0.5.
    EXPECT_FLOAT_EQ(shown.x, 0.25f);
    Steps(4);
    EXPECT_FLOAT_EQ(gauge.level, 2);
    EXPECT_EQ(Running(), 0u);
}

}  // namespace
