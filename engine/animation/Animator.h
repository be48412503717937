#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorLayerPlayer.h"
#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/Hand.h"
#include "engine/scene/Component.h"
#include "engine/scene/EnabledComponents.h"
#include "engine/scene/Ref.h"

namespace engine {

class AnimationEventReceiver;
class InverseKinematicsListener;

// Plays a character's animation description (see AnimatorController) once per frame in the
// animation phase: each layer's state clock, its timed events (delivered to AnimationEventReceiver
// components on this object) and its transitions; then the inverse-kinematics pass, which asks the
// InverseKinematicsListener components on this object, once per layer, where the hands should
// reach. The hand goals set there are kept for whoever draws the character until the next pass.
// An animator without a description has one empty layer. A disabled animator pauses.
class Animator : public Component {
public:
    Animator() = default;
    // A copy shares the description but starts playing afresh.
    Animator(const Animator& other) : Component(other), controller(other.controller) {}
    Animator& operator=(const Animator& other) {
        Component::operator=(other);
        controller = other.controller;
        return *this;
    }

    // The description, which must outlive the animator (level data keeps it as a named asset).
    // Set it before the animator's creation, or through SetController; a change takes effect at the
    // next call or animation step, starting every layer at its default state.
    const AnimatorController* controller = nullptr;

    void SetController(const AnimatorController* description);

    // Enters the named state of `layer` at once; false (and no change) if there is no such state.
    bool Play(const std::string& state, int layer = 0);

    void SetBool(std::string_view name, bool value);
    // The flag's value (a trigger reads as set until taken); false for a name never set or declared.
    bool Bool(std::string_view name) const { return parameters_.Get(name); }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    // Name of the layer's current state; empty when it has none.
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view state, int layer = 0) const { return CurrentStateName(layer) == state; }
    // Seconds into the current state (held at the end of a finished one).
    float StateTime(int layer = 0) const;

    // Called from the inverse-kinematics pass; the weight is kept within [0, 1].
    void SetHandGoal(Hand hand, const Vec3& position, float weight);
    // Qualified where the accessor hides the type of the same name.
    const engine::HandGoal& HandGoal(Hand hand) const { return handGoals_[static_cast<std::size_t>(hand)]; }

protected:
    void OnCreate() override { Rebuild(); }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AnimationSystem;
    friend class AnimatorLayerPlayer;

    template <class Hook>
    struct Listener {
        Ref<Component> component;
        Hook* hook = nullptr;
    };

    // One frame: every layer, then the inverse-kinematics pass.
    void Step(float deltaTime);
    // Delivers a timed event; false once the animator stopped running meanwhile.
    bool DispatchEvent(const std::string& name);
    void RunInverseKinematics();
    // Rebuilds the layers if the description changed, except in the middle of a step (the layers
    // are running then; the next step picks the change up).
    void Rebuild();
    const AnimatorLayerPlayer* Layer(int layer) const;
    template <class Hook>
    void Gather(std::vector<Listener<Hook>>& listeners) const;

    const AnimatorController* built_ = nullptr;
    bool everBuilt_ = false;
    bool stepping_ = false;
    AnimatorParameters parameters_;
    std::vector<AnimatorLayerPlayer> layers_;
    std::array<engine::HandGoal, 2> handGoals_{};
    std::vector<Listener<AnimationEventReceiver>> eventReceivers_;
    std::vector<Listener<InverseKinematicsListener>> kinematicsListeners_;
    EnabledComponents<Animator>::Slot enabledSlot_;
};

}  // namespace engine
