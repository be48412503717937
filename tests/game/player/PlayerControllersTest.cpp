/*
 * Drives a player built by the shared character fixture through its movement, animation, hose and
 * stack controllers and checks how they affect each other. Input events, hose grabs and stack
 * changes go in; heading, position, the running flag, the player's state and the hand goals are
 * read back. The state links the parts: taking an item or the hose changes it, and it decides in
 * turn what the hands may take next. One test adds a helper and checks its walking flag and hand
 * pose.
 */
#include <string>
#include <vector>

#include "game/player/HelperAnimationController.h"
#include "tests/game/player/CharacterFixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// The tolerance of a thousandth of a unit absorbs float rounding in rotated and accumulated
// vectors.
MATCHER_P(Near, expected, "") {
    return engine::Distance(arg, expected) < 1e-3f;
}

class PlayerControllersTest : public test_support::CharacterFixture {
protected:
    test_support::Player player;
    // Logs the calls made on it in order, so a test can compare a whole series of grabs and
    // releases at once.
    test_support::FakeHoseHandle hose;

    void SetUp() override {
        CharacterFixture::SetUp();
        player = MakePlayer();
        Start();
    }

    bool IsRunning() const { return player.animator->Bool(PlayerAnimationController::IS_RUNNING_BOOL_NAME); }
};

TEST_F(PlayerControllersTest, TheHeadingFollowsTheInputsDirectionPlusTheCorrection) {
    struct Case {
        engine::Vec2 input;
        float yaw;
        engine::Vec3 forward;
    };
    // Yaw is counted from +Z towards +X, so input (1, 0) gives 90 and faces +X.
    for (const Case& c : {Case{{0, 1}, 0, {0, 0, 1}}, Case{{1, 0}, 90, {1, 0, 0}},
                          Case{{0, -1}, 180, {0, 0, -1}}, Case{{-1, 0}, 270, {-1, 0, 0}}}) {
        // The movement controller is shared by all cases, so the 45 degrees set at the end of the
        // previous one must be cleared first.
        player.movement->rotationCorrection = {0, 0, 0};
        player.movement->HandleRotation(c.input);
        // The fmod drops whole turns but keeps the sign: a yaw reported as -90 would not pass for
        // 270.
        EXPECT_NEAR(std::fmod(player.Node().Euler().y, 360.0f), c.yaw, 1e-3) << c.input.x << "," << c.input.y;
        EXPECT_THAT(player.Node().Forward(), Near(c.forward));

        player.movement->rotationCorrection = {0, 45, 0};
        player.movement->HandleRotation(c.input);
        // The correction is added to the input's own yaw, for example 270 + 45 = 315.
        EXPECT_NEAR(std::fmod(player.Node().Euler().y, 360.0f), std::fmod(c.yaw + 45, 360.0f), 1e-3);
    }
}

TEST_F(PlayerControllersTest, EveryInputMovesOneFullSpeedStepWhateverItsLength) {
    player.movement->movementSpeed = 5;
    // About 0.042 long: full speed, yet below the running threshold.
    const engine::Vec2 tiny{0.03f, 0.03f};
    // Each input is followed by one frame as long as a physics step, so the distance can be
    // counted in steps.
    for (int i = 0; i < 10; ++i) {
        PublishInput(tiny);
        Frames(1, engine::World::PHYSICS_STEP);
    }
    // Ten steps at speed 5. If the input's length scaled the speed, the player would cover only
    // about 4% of this.
    const float expected = 10 * 5 * engine::World::PHYSICS_STEP;
    EXPECT_NEAR(glm::length(player.Node().Position()), expected, 1e-4);
    // Equal x and z show that the diagonal direction survives even though the length is ignored.
    EXPECT_NEAR(player.Node().Position().x, player.Node().Position().z, 1e-5);
    EXPECT_FALSE(IsRunning());

    // Without input it stands: a pushed body loses its velocity within the frame.
    player.body->velocity = {3, 0, 0};
    Frames(1);
    EXPECT_THAT(player.body->velocity, Near(engine::Vec3(0, 0, 0)));
    // Taken after the frame that stops the body, so whatever the push did within that frame is not
    // counted as drift.
    const engine::Vec3 standing = player.Node().Position();
    Frames(5);
    EXPECT_THAT(player.Node().Position(), Near(standing));
}

TEST_F(PlayerControllersTest, RunningStartsAboveTheThresholdAndOnlyInputStoppedEndsIt) {
    PublishInput({0.03f, 0.03f});
    EXPECT_FALSE(IsRunning());
    PublishInput({0.1f, 0});
    EXPECT_TRUE(IsRunning());
    // Small input afterwards leaves the flag as it is.
    PublishInput({0.01f, 0});
    EXPECT_TRUE(IsRunning());
    PublishInputStopped();
    EXPECT_FALSE(IsRunning());
}

TEST_F(PlayerControllersTest, StateAndHandPoseFollowTheStackAndTheHose) {
    using IK = AnimationControllerBase::IKState;
    // Checks state and hand pose as a pair, so a change that reaches only one of them fails.
    const auto expect = [&](PlayerState state, IK pose) {
        EXPECT_EQ(player.state->CurrentState(), state);
        EXPECT_EQ(player.animation->currentIkState, pose);
    };
    expect(PlayerState::Idle, IK::None);

    StackItem& item = Item(StackItemType::NewWheel);
    ASSERT_TRUE(player.stack->TryRegisterStackedItem(item));
    expect(PlayerState::HoldsItems, IK::Stack);
    // Hands full: no hose.
    EXPECT_FALSE(player.hose->TryGrabHose(hose));
    // A refused grab must not touch the hose at all; the journal compared at the end relies on
    // this too.
    EXPECT_TRUE(hose.calls.empty());

    StackItem* taken = nullptr;
    // Taking the last item off brings the state back to Idle, without which the next grab would be
    // refused.
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::NewWheel, taken));
    expect(PlayerState::Idle, IK::None);

    ASSERT_TRUE(player.hose->TryGrabHose(hose));
    expect(PlayerState::HoldsHose, IK::Hose);
    EXPECT_TRUE(player.hose->HoldsHose());
    EXPECT_EQ(hose.parent, &player.rightHand->Node());
    EXPECT_FALSE(player.hose->TryGrabHose(hose));

    // A capacity update while the hose is held: the stack's count (0) wins, the hose stays in hand.
    player.stack->UpdateStackCapacity(0, UpgradeData{6, -1});
    expect(PlayerState::Idle, IK::None);
    EXPECT_TRUE(player.hose->HoldsHose());
    // The state is Idle again, so an item is accepted although the hose is still in hand. It is
    // taken off at once to leave the state Idle for the next grab.
    EXPECT_TRUE(player.stack->TryRegisterStackedItem(item));
    ASSERT_TRUE(player.stack->TryRetrieveStackedItem(StackItemType::NewWheel, taken));

    // Succeeds with the hose still held, because the grab goes by the state. It adds the second
    // SetParent and MoveToPlayer pair to the journal.
    ASSERT_TRUE(player.hose->TryGrabHose(hose));
    player.hose->ReleaseHose(hose);
    expect(PlayerState::Idle, IK::None);
    EXPECT_FALSE(player.hose->HoldsHose());
    // Letting go of a hose not held does nothing.
    player.hose->ReleaseHose(hose);
    // Two successful grabs and one release; the refused grabs and the second release leave no
    // entry.
    EXPECT_THAT(hose.calls, ElementsAre("SetParent", "MoveToPlayer", "SetParent", "MoveToPlayer",
                                        "ResetParent", "MoveToInitialPosition"));
}

// A state set directly rules what the hands may take until the next change of the stack says otherwise.
TEST_F(PlayerControllersTest, AStateSetDirectlyDecidesWhatCanBeTakenUntilTheStackChanges) {
    struct Case {
        PlayerState state;
        bool takesHose;
        bool takesItem;
    };
    for (const Case& c : {Case{PlayerState::Idle, true, true}, Case{PlayerState::HoldsItems, false, true},
                          Case{PlayerState::HoldsHose, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        player.state->ChangeCurrentState(c.state);
        EXPECT_EQ(player.state->CurrentState(), c.state);
        EXPECT_EQ(player.hose->TryGrabHose(hose), c.takesHose);
        player.hose->ReleaseHose(hose);

        // Set again, since the hose check above may have moved the state on.
        player.state->ChangeCurrentState(c.state);
        StackItem& item = Item(StackItemType::NewWheel);
        EXPECT_EQ(player.stack->TryRegisterStackedItem(item), c.takesItem);
        StackItem* taken = nullptr;
        // Succeeds just where the item was accepted, and leaves the stack empty for the count
        // event below and for the next case.
        EXPECT_EQ(player.stack->TryRetrieveStackedItem(StackItemType::NewWheel, taken), c.takesItem);
        // The stack's count event overwrote it: empty hands again.
        player.state->ChangeCurrentState(c.state);
        player.stack->UpdateStackItemCount();
        EXPECT_EQ(player.state->CurrentState(), PlayerState::Idle);
    }
}

TEST_F(PlayerControllersTest, TheHandsReachForTheirTargetsOnlyWhileSomethingIsCarried) {
    const auto goal = [&](engine::Hand hand) { return player.animator->HandGoal(hand); };
    Frames(1);
    EXPECT_EQ(goal(engine::Hand::Right).weight, 0);
    EXPECT_EQ(goal(engine::Hand::Left).weight, 0);

    ASSERT_TRUE(player.hose->TryGrabHose(hose));
    Frames(1);
    EXPECT_EQ(goal(engine::Hand::Right).weight, 1);
    EXPECT_THAT(goal(engine::Hand::Right).position, Near(player.rightHand->Node().Position()));
    // The hose occupies the right hand alone, while a pile further down pulls both hands to their
    // targets.
    EXPECT_EQ(goal(engine::Hand::Left).weight, 0);
    // The hose has to go first: while it is held, the stack refuses items.
    player.hose->ReleaseHose(hose);

    ASSERT_TRUE(player.stack->TryRegisterStackedItem(Item(StackItemType::OldWheel)));
    Frames(1);
    EXPECT_EQ(goal(engine::Hand::Right).weight, 1);
    EXPECT_EQ(goal(engine::Hand::Left).weight, 1);
    EXPECT_THAT(goal(engine::Hand::Left).position, Near(player.leftHand->Node().Position()));
}

TEST_F(PlayerControllersTest, AHelperWalksByFlagAndHoldsItsPileWithBothHands) {
    HelperStackController& helper = MakeHelper({4, 0, 0});
    // The components are added while the object is inactive, so neither becomes active before the
    // other exists.
    helper.Object().SetActive(false);
    auto& animator = helper.Object().Add<engine::Animator>();
    auto& animation = helper.Object().Add<HelperAnimationController>();
    helper.Object().SetActive(true);
    Start();

    animation.ToggleWalking(true);
    EXPECT_TRUE(animator.Bool(HelperAnimationController::IS_WALKING_BOOL_NAME));
    animation.ToggleWalking(false);
    EXPECT_FALSE(animator.Bool(HelperAnimationController::IS_WALKING_BOOL_NAME));

    ASSERT_TRUE(helper.TryRegisterStackedItem(Item(StackItemType::NewWheel)));
    EXPECT_EQ(animation.currentIkState, AnimationControllerBase::IKState::Stack);
    ASSERT_TRUE(helper.TryDisposeStackItems({0, 0, 0}));
    // A disposed pile still counts for about half a second, so the pose is read only after that
    // delay.
    Seconds(0.55f);
    EXPECT_EQ(animation.currentIkState, AnimationControllerBase::IKState::None);
}

}  // namespace
}  // namespace game
