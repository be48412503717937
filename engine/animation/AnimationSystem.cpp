/*
 * Steps the registered animators once per Run, walking a copy of the list, so one added during the
 * pass waits for the next Run.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(World&) {}

void AnimationSystem::Add(Animator& animator) {
    animators_.Add(animator, animator.enabledSlot_);
}

void AnimationSystem::Remove(Animator& animator) {
    animators_.Remove(animator.enabledSlot_);
}

void AnimationSystem::Run(float deltaTime) {
    // Animation events run game code, which may enable and disable animators.
    const std::vector<Animator*>& animators = animators_.All();
    running_.assign(animators.begin(), animators.end());
    for (const Ref<Animator>& reference : running_) {
        // An earlier step may have disabled or destroyed this one since the copy was made.
        if (Animator* animator = reference.Get(); animator != nullptr && animator->IsActiveAndEnabled()) {
            animator->Step(deltaTime);
        }
    }
    running_.clear();
}

}  // namespace engine
