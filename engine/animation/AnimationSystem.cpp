#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem(World&) {}

void AnimationSystem::Add(Animator& animator) {
    animator.registryIndex_ = static_cast<std::uint32_t>(animators_.size());
    animators_.push_back(&animator);
}

void AnimationSystem::Remove(Animator& animator) {
    const std::uint32_t index = animator.registryIndex_;
    animators_[index] = animators_.back();
    animators_[index]->registryIndex_ = index;
    animators_.pop_back();
}

void AnimationSystem::Run(float deltaTime) {
    running_.assign(animators_.begin(), animators_.end());
    for (const Ref<Animator>& reference : running_) {
        if (Animator* animator = reference.Get(); animator != nullptr && animator->IsActiveAndEnabled()) {
            animator->Step(deltaTime);
        }
    }
    running_.clear();
}

}  // namespace engine
