#pragma once

#include <cstdint>

#include "engine/animation/InverseKinematicsListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
}

namespace game {

// Hand poses of a character: while it carries something, the inverse-kinematics pass puts its hands
// on the carried pile (both hands) or on the hose (the right hand).
class AnimationControllerBase : public engine::Component, public engine::InverseKinematicsListener {
public:
    enum class IKState : std::int32_t { None = 0, Stack = 1, Hose = 2 };

    engine::Ref<engine::SceneObject> ikRightHandTarget;
    engine::Ref<engine::SceneObject> ikLeftHandTarget;
    IKState currentIkState = IKState::None;
    engine::Animator* animator = nullptr;

    // Handler of the stack's count-changed event; only the count matters.
    void UpdateStackIKState(int currentStackItemCount, int maxStackItemCount);

    void OnInverseKinematics(engine::Animator& animator, int layer) override;

protected:
    // Only the player's and the helpers' kinds exist.
    AnimationControllerBase() = default;

    // Subclasses run this first, then their own step.
    void OnCreate() override;
    // Subscribes UpdateStackIKState to the stack on this object.
    void FollowStack();
};

}  // namespace game
