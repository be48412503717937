/*
 * Turns stack count changes into a hand pose that the inverse-kinematics pass applies. FollowStack
 * makes the connection, UpdateStackIKState stores the state, and OnInverseKinematics reads it
 * later.
 */
#include "game/player/AnimationControllerBase.h"

#include "engine/animation/Animator.h"
#include "game/player/StackControllerBase.h"

namespace game {

void AnimationControllerBase::OnCreate() {
    animator = Object().Get<engine::Animator>();
}

void AnimationControllerBase::FollowStack() {
    if (auto* stack = Object().Get<StackControllerBase>()) {
        stack->OnStackItemCountChanged.Subscribe(
            engine::Callback<int, int>::Of<&AnimationControllerBase::UpdateStackIKState>(this));
    }
}

void AnimationControllerBase::UpdateStackIKState(int currentStackItemCount, int /*maxStackItemCount*/) {
    // Any count change overwrites the state, Hose included.
    currentIkState = currentStackItemCount > 0 ? IKState::Stack : IKState::None;
}

void AnimationControllerBase::OnInverseKinematics(engine::Animator& target, int /*layer*/) {
    if (currentIkState == IKState::None) {
        return;
    }
    // The right hand serves both Stack and Hose, so only the left needs a check of the state; a
    // missing target leaves that hand without a goal.
    if (ikRightHandTarget != nullptr) {
        target.SetHandGoal(engine::Hand::Right, ikRightHandTarget->Node().Position(), 1);
    }
    if (currentIkState == IKState::Stack && ikLeftHandTarget != nullptr) {
        target.SetHandGoal(engine::Hand::Left, ikLeftHandTarget->Node().Position(), 1);
    }
}

}  // namespace game
