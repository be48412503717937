/*
 * Covers how tweens end and what their handles do afterwards: by Kill() or Complete(), by the
 * destruction of a target, and from inside their own callbacks. Callbacks run in the middle of the
 * pass that advances the tweens, so several tests change the set of tweens or the scene from there
 * and then check that the pass carries on correctly. The events list holds the callbacks that
 * fired with their times, so a callback that should have stayed silent shows up as an extra entry.
 * Running() returning zero shows that no record is left behind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenSequence;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;
using tween_test::ExpectNear;
using tween_test::STEP;

using TweenLifetime = tween_test::TweenWorld;

// One unit each, from the origin.
const std::vector<Vec3> THREE_STEPS{{0, 0, 1}, {0, 0, 2}, {0, 0, 3}};

// Kill stops without the completion callback; Complete jumps to the end and calls it.
enum class Stop { Kill, Complete };

struct StopCase {
    const char* name;
    Stop stop;
    float z;  // where the node is left
    std::vector<std::string> events;
};

class StoppingTween : public tween_test::TweenWorld, public testing::WithParamInterface<StopCase> {};

TEST_P(StoppingTween, KillLeavesItWhereItStandsCompleteJumpsToTheEnd) {
    const StopCase& c = GetParam();
    Tween move = Tween::Move(node, {0, 0, 4}, 1).WithEase(Ease::Linear).WhenCompleted(Note("end"));
    Steps(4);
    if (c.stop == Stop::Kill) {
        move.Kill();
    } else {
        move.Complete();
    }
    EXPECT_FALSE(move.IsActive());
    // Stopping a tween that has already ended must change nothing: no second end event and no jump
    // to z = 4 after a kill.
    move.Kill();
    move.Complete();
    Steps(8);
    EXPECT_FLOAT_EQ(node.Position().z, c.z);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(Running(), 0u);
}

// Both stop at half of the way to 4. The event text is what Note("end") records at 0.5 s, the
// moment of the call and not the planned end.
INSTANTIATE_TEST_SUITE_P(Stops, StoppingTween,
                         testing::Values(StopCase{"Kill", Stop::Kill, 2, {}},
                                         StopCase{"Complete", Stop::Complete, 4, {"end@0.500000"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenLifetime, TargetDestroyedKillsItSilentlyButInactiveTargetsKeepMoving) {
    class Gauge : public engine::Component {
    public:
        float level = 0;
    };
    auto& doomed = Object("Doomed");
    auto& other = Object("Other");
    auto& gauge = doomed.Add<Gauge>();
    Tween move = Tween::Move(doomed.Node(), {0, 0, 4}, 1).WhenCompleted(Note("move-"));
    Tween value = Tween::Value(gauge, &gauge.level, 1, 1).WhenCompleted(Note("value-"));
    // The first element moves an object that survives, but the joined one scales the doomed
    // object, and losing that single target ends the whole sequence.
    TweenSequence sequence = TweenSequence::Create(world)
                                 .Append(Tween::Move(other.Node(), {4, 0, 0}, 1))
                                 .Join(Tween::Scale(doomed.Node(), 2, 2))
                                 .WhenCompleted(Note("sequence-"));
    Tween inactive = Tween::Move(node, {0, 4, 0}, 1).WithEase(Ease::Linear).WhenCompleted(Note("inactive-"));
    object.SetActive(false);
    Steps(2);
    world.Destroy(doomed);
    Steps(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(inactive.IsActive());
    Steps(10);
    EXPECT_FLOAT_EQ(node.Position().y, 4);
    // One entry only: the tweens that lost their target did not report completion, while the one
    // on the inactive object finished at its normal time.
    EXPECT_THAT(events, ElementsAre(At("inactive-", 1)));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenLifetime, CallbackKillingItsOwnTweenStopsEverythingAfterIt) {
    std::vector<int> reached;
    // Declared before it is assigned so that the callback can capture it. The callback first runs
    // in Steps(), when the handle has been filled in.
    Tween path;
    path = Tween::Path(node, THREE_STEPS, 1)
               .WithEase(Ease::Linear)
               .WhenWaypointReached([&](int index) {
                   reached.push_back(index);
                   if (index == 1) {
                       path.Kill();
                   }
               })
               .WhenCompleted(Note("end"));
    Steps(8);
    EXPECT_THAT(reached, ElementsAre(0, 1));
    EXPECT_THAT(events, IsEmpty());
    // Three units a second are 0.375 a step, so the third step stands at 1.125 when it finds that
    // point 1 was passed. The kill does not pull the node back to the point.
    EXPECT_FLOAT_EQ(node.Position().z, 1.125f);  // where it stood when the point was passed
}

TEST_F(TweenLifetime, CallbackCompletingItsOwnTweenPlaysTheRestOnce) {
    std::vector<int> reached;
    Tween path;
    path = Tween::Path(node, THREE_STEPS, 1)
               .WhenWaypointReached([&](int index) {
                   reached.push_back(index);
                   // Completing reports the remaining points, which calls this same callback again
                   // and so Complete() again. The nested calls must not repeat a point or the end
                   // event.
                   path.Complete();
               })
               .WhenCompleted(Note("end"));
    Steps(2);
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(events, ElementsAre(At("end", STEP)));
    EXPECT_FLOAT_EQ(node.Position().z, 3);
}

TEST_F(TweenLifetime, CallbackDestroyingItsTargetEndsTheTweenSilently) {
    auto& car = Object("Car");
    std::vector<int> reached;
    const std::vector<Vec3> points{{0, 0, 1}, {0, 0, 2}};
    Tween::Path(car.Node(), points, 1)
        .WithEase(Ease::Linear)
        .WhenWaypointReached([&](int index) {
            reached.push_back(index);
            if (index == 1) {
                // Destroys the target while its tween is being advanced; from then on neither
                // point 2 nor the end may be reported.
                world.Destroy(car);
            }
        })
        .WhenCompleted(Note("end"));
    // The same from within a sequence: the first element's completion destroys the node that the
    // second would scale, so the second must not run and the sequence must not report its end.
    TweenSequence::Create(world)
        .Append(Tween::Scale(node, 2, 0.25f).WhenCompleted([&] { world.Destroy(object); }))
        .Append(Tween::Scale(node, 1, 0.25f))
        .WhenCompleted(Note("sequence-"));
    Steps(8);
    EXPECT_THAT(reached, ElementsAre(0, 1));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenLifetime, CallbackStartingTheNextTweenOnTheSameNode) {
    Tween::Move(node, {0, 0, 1}, 0.25f).WhenCompleted([&] {
        Tween::Move(node, {0, 0, 2}, 0.25f).WithEase(Ease::Linear).WhenCompleted(Note("second-"));
    });
    Steps(3);
    // The second move read its start, 1, after the first had ended, and one step is half of its
    // 0.25 s, which gives 1.5.
    EXPECT_FLOAT_EQ(node.Position().z, 1.5f);  // the second one began the frame after the first ended
    Steps(1);
    EXPECT_THAT(events, ElementsAre(At("second-", 0.5f)));
}

TEST_F(TweenLifetime, CallbackKillingOthersAndStartingManyDuringThePass) {
    auto& other = Object("Other");
    Tween later;
    // Sized once and not changed afterwards, because the tweens below keep pointers to its
    // elements.
    std::vector<float> values(300, 0.0f);  // more records than the pool holds yet
    // Lasts a single step, so its callback runs in the first pass, with the other move still
    // waiting for its turn.
    Tween::Move(node, {0, 0, 1}, STEP).WhenCompleted([&] {
        later.Kill();
        for (float& value : values) {
            Tween::Value(object, &value, 1.0f, 0.25f);
        }
        TweenSequence::Create(world)
            .Append(Tween::Move(node, {0, 0, 2}, 0.25f))
            .Append(Tween::Move(node, {0, 0, 3}, 0.25f))
            .WhenCompleted(Note("sequence-"));
    });
    later = Tween::Move(other.Node(), {4, 0, 0}, 1);  // after the first one in the pass
    Steps(1);
    EXPECT_EQ(other.Node().Position().x, 0);  // killed before its turn came
    Steps(4);
    EXPECT_FLOAT_EQ(node.Position().z, 3);
    EXPECT_THAT(values, testing::Each(1.0f));
    // The sequence was made at 0.125 s and holds two moves of 0.25 s, which makes 0.625 s.
    EXPECT_THAT(events, ElementsAre(At("sequence-", 0.625f)));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenLifetime, HandlesOutliveTheirTweens) {
    // A handle that was given no tween accepts the same calls and ignores them, including the
    // callback added below.
    Tween none;
    EXPECT_FALSE(none.IsActive());
    none.Kill();
    none.Complete();
    none.WithEase(Ease::Linear).WhenCompleted(Note("never"));

    Tween first = Tween::Scale(node, 2, STEP);
    Steps(1);
    EXPECT_FALSE(first.IsActive());
    Tween second = Tween::Move(node, {0, 0, 4}, 1).WhenCompleted(Note("second-"));  // may reuse the slot
    // The handle belongs to the tween that ended, not to the place it was stored in, so neither
    // this kill nor the callback added next may reach the second tween.
    first.Kill();
    first.WhenCompleted(Note("first-"));
    EXPECT_TRUE(second.IsActive());
    EXPECT_FALSE(first == second);

    Tween kept =
        TweenSequence::Create(world).Append(Tween::Scale(node, 1, 2));  // a sequence in a Tween field
    EXPECT_TRUE(kept.IsActive());
    kept.Kill();
    Steps(8);
    EXPECT_THAT(events, ElementsAre(At("second-", 1.125f)));
    // The first tween left the scale at 2, and the killed sequence would have brought it back to
    // 1.
    EXPECT_NE(node.LocalScale().x, 1.0f);
}

}  // namespace
