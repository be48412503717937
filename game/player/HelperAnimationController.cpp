/*
 * Passes the walking flag to the animator, if there is one, and calls FollowStack once the base
 * setup has run.
 */
#include "game/player/HelperAnimationController.h"

#include "engine/animation/Animator.h"

namespace game {

void HelperAnimationController::OnCreate() {
    AnimationControllerBase::OnCreate();
    FollowStack();
}

void HelperAnimationController::ToggleWalking(bool value) {
    if (animator != nullptr) {
        animator->SetBool(IS_WALKING_BOOL_NAME, value);
    }
}

}  // namespace game
