/*
 * Checks how a sequence lays its elements out in time and how loops, waits and early completion
 * act on it. Append() places an element after what is already there, Join() beside the element
 * added last, and the sequence then plays them as one tween with its own delay, loops and
 * callbacks. The tests read the order from the events list, where entries of the same frame must
 * also appear in the right order. Elements must be added before the first step, as the last test
 * shows.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/tween/TweenTestSupport.h"

namespace {

using engine::Ease;
using engine::Tween;
using engine::TweenSequence;
using engine::Vec3;
using testing::ElementsAre;
using tween_test::ExpectNear;
using tween_test::STEP;

using TweenSequencing = tween_test::TweenWorld;

TEST_F(TweenSequencing, AppendFollowsEverythingAndJoinRunsWithTheElementAddedLast) {
    auto& other = Object("Other");
    TweenSequence::Create(world)
        .Append(Tween::Move(node, {0, 0, 4}, 1).WhenStarted(Note("a+")).WhenCompleted(Note("a-")))
        .Join(Tween::Scale(node, 2, 1.5f).WhenStarted(Note("b+")).WhenCompleted(Note("b-")))
        .Append(
            Tween::LocalMove(other.Node(), {1, 0, 0}, 0.5f).WhenStarted(Note("c+")).WhenCompleted(Note("c-")))
        .WhenStarted(Note("seq+"))
        .WhenCompleted(Note("seq-"));
    Steps(8);
    // The move is done after 1 s, but the joined scale lasts 1.5 s, so the appended element has to
    // wait for the longer of the two.
    ExpectNear(node.Position(), {0, 0, 4});
    ExpectNear(other.Node().LocalPosition(), {0, 0, 0});
    Steps(8);
    ExpectNear(other.Node().LocalPosition(), {1, 0, 0});
    // The sequence reports its start before its elements and its end after them. At 1.5 s the
    // finished element reports before the next one starts.
    EXPECT_THAT(events, ElementsAre(At("seq+", STEP), At("a+", STEP), At("b+", STEP), At("a-", 1),
                                    At("b-", 1.5f), At("c+", 1.5f), At("c-", 2), At("seq-", 2)));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenSequencing, PrependedWaitDelaysEverythingAndAnAppendedWaitSeparates) {
    TweenSequence::Create(world)
        .Append(Tween::Move(node, {0, 0, 1}, 0.5f).WithEase(Ease::Linear).WhenStarted(Note("a+")))
        .AppendWait(0.5f)
        .Append(Tween::Move(node, {0, 0, 2}, 0.5f).WithEase(Ease::Linear).WhenStarted(Note("b+")))
        .PrependWait(0.25f)
        .WithStartDelay(0.25f)
        .WhenStarted(Note("seq+"))
        .WhenCompleted(Note("seq-"));
    Steps(6);
    ExpectNear(node.Position(), {0, 0, 0.5f});
    Steps(4);
    ExpectNear(node.Position(), {0, 0, 1});  // waiting
    Steps(6);
    // The start delay comes before the sequence begins, the prepended wait belongs to it: seq+ is
    // at 0.25 s and the first move at 0.5 s. That move ends at 1 s, and the appended wait puts the
    // second at 1.5 s.
    EXPECT_THAT(events, ElementsAre(At("seq+", 0.25f), At("a+", 0.5f), At("b+", 1.5f), At("seq-", 2)));
}

TEST_F(TweenSequencing, InfiniteLoopRestartsFromTheBeginningUntilCompleted) {
    // The bobbing of a pointing arrow: up, higher, back down, again and again.
    int completed = 0;
    TweenSequence bob = TweenSequence::Create(world)
                            .Append(Tween::LocalMove(node, {0, 1, 0}, 0.5f).WithEase(Ease::Linear))
                            .Append(Tween::LocalMove(node, {0, 2, 0}, 0.5f).WithEase(Ease::Linear))
                            .Append(Tween::LocalMove(node, {0, 1, 0}, 0.5f).WithEase(Ease::Linear))
                            .WithLoops(-1)
                            .WhenCompleted([&] { ++completed; });
    Steps(2);
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 0.5f);
    for (int loop = 1; loop <= 10; ++loop) {
        Steps(12);  // the same moment of the next loop: rewound to the first move's start
        // A loop takes 12 steps. Without the rewind to y = 0, the first move would start from 1,
        // where the last one ended, and stay there.
        EXPECT_FLOAT_EQ(node.LocalPosition().y, 0.5f) << "loop " << loop;
    }
    Steps(5);
    // Now 0.875 s into the loop, which is three quarters of the second move from 1 to 2.
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 1.75f);
    EXPECT_TRUE(bob.IsActive());
    EXPECT_EQ(completed, 0);

    bob.Complete();  // ends the current loop
    // An endless sequence has no last loop, so completing plays out the current one, whose last
    // move ends at y = 1.
    EXPECT_FLOAT_EQ(node.LocalPosition().y, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(bob.IsActive());
}

TEST_F(TweenSequencing, TweenLoopsRestartAndCompleteOnceAfterTheLast) {
    float value = 0;
    Tween counted = Tween::Value(object, &value, 1, 0.5f)
                        .WithEase(Ease::Linear)
                        .WithLoops(3)
                        .WhenStarted(Note("start"))
                        .WhenCompleted(Note("end"));
    Steps(6);
    EXPECT_FLOAT_EQ(value, 0.5f);  // second loop
    Steps(6);
    EXPECT_FLOAT_EQ(value, 1);
    EXPECT_FALSE(counted.IsActive());
    // Three loops of 0.5 s make 1.5 s. The callbacks belong to the whole run, so starting a new
    // loop adds no entries.
    EXPECT_THAT(events, ElementsAre(At("start", STEP), At("end", 1.5f)));
}

TEST_F(TweenSequencing, CompletingPlaysTheRestWithItsCallbacksInOrder) {
    auto& other = Object("Other");
    TweenSequence sequence =
        TweenSequence::Create(world)
            .Append(Tween::Move(node, {0, 0, 4}, 1).WhenCompleted(Note("a-")))
            .Append(Tween::Move(other.Node(), {4, 0, 0}, 1).WhenStarted(Note("b+")).WhenCompleted(Note("b-")))
            .WhenCompleted(Note("seq-"));
    Steps(2);
    sequence.Complete();
    ExpectNear(node.Position(), {0, 0, 4});
    ExpectNear(other.Node().Position(), {4, 0, 0});
    // The second move had not begun, so it still reports its start before its end. Every entry
    // carries 0.25 s, because the rest plays within the call.
    EXPECT_THAT(events, ElementsAre(At("a-", 0.25f), At("b+", 0.25f), At("b-", 0.25f), At("seq-", 0.25f)));
}

TEST_F(TweenSequencing, IsBuiltOnlyFromTweensThatHaveNotStarted) {
    Tween running = Tween::Move(node, {0, 0, 4}, 1);
    TweenSequence sequence = TweenSequence::Create(world).Append(Tween::Scale(node, 2, 1));
    Steps(1);
    // Refused because the move has already run a step. The next line is refused for the opposite
    // reason: the tween is new, but the sequence has started.
    TweenSequence::Create(world).Append(running);
    sequence.Append(Tween::Scale(node, 3, 1));
    EXPECT_EQ(log.Lines().size(), 2u);
    Steps(8);
    // Refused tweens run on their own.
    ExpectNear(node.Position(), {0, 0, 4});
    // Both scales write to the same node. The one in the sequence ends at 1 s, the refused one at
    // 1.125 s, so its value of 3 stays.
    ExpectNear(node.LocalScale(), Vec3(3));
}

}  // namespace
