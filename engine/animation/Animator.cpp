/*
 * Plays an animator controller on a scene object, with one player per layer and one set of
 * parameters shared by them. Enabling the component adds it to the world's animation system; each
 * step then advances the layers in order and lets the inverse kinematics listeners set hand goals.
 * Calls that play a state or set a parameter rebuild the players first if the controller has
 * changed, while the queries read whatever was built last.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/InverseKinematicsListener.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// CurrentStateName returns a reference, so the empty name needs an object that outlives the call.
const std::string NO_NAME;

}  // namespace

void Animator::SetController(const AnimatorController* description) {
    controller = description;
    Rebuild();
}

// Does nothing during a step, since clearing the layers would break the loop running over them; a
// controller set meanwhile is picked up by the next call after the step. Controllers are compared
// by address, so editing one in place rebuilds nothing. `everBuilt_` lets the first build run even
// when the controller is null.
void Animator::Rebuild() {
    if (stepping_ || (everBuilt_ && built_ == controller)) {
        return;
    }
    built_ = controller;
    everBuilt_ = true;
    layers_.clear();
    if (controller == nullptr) {
        parameters_.Declare({});
        layers_.emplace_back(nullptr, parameters_);
        return;
    }
    parameters_.Declare(controller->parameters);
    for (const AnimatorLayer& layer : controller->layers) {
        layers_.emplace_back(&layer, parameters_);
    }
    // A controller without layers gets one empty layer, as a null one does, so layer 0 exists
    // after every build.
    if (layers_.empty()) {
        layers_.emplace_back(nullptr, parameters_);
    }
    for (const std::string& problem : controller->Problems()) {
        Log::Error("Animator on '" + Object().Name() + "': " + problem);
    }
}

bool Animator::Play(const std::string& state, int layer) {
    Rebuild();
    return layer >= 0 && layer < LayerCount() && layers_[static_cast<std::size_t>(layer)].Play(state);
}

void Animator::SetBool(std::string_view name, bool value) {
    Rebuild();
    parameters_.Set(name, value);
}

void Animator::SetTrigger(std::string_view name) {
    Rebuild();
    parameters_.Set(name, true, true);
}

void Animator::ResetTrigger(std::string_view name) {
    Rebuild();
    parameters_.Set(name, false, true);
}

// The pointer is null for a layer out of range, and otherwise lasts only until the next rebuild.
const AnimatorLayerPlayer* Animator::Layer(int layer) const {
    return layer >= 0 && layer < LayerCount() ? &layers_[static_cast<std::size_t>(layer)] : nullptr;
}

const std::string& Animator::CurrentStateName(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer);
    return player != nullptr ? player->StateName() : NO_NAME;
}

float Animator::StateTime(int layer) const {
    const AnimatorLayerPlayer* player = Layer(layer);
    return player != nullptr ? player->StateTime() : 0.0f;
}

// The weight is clamped, so 1.5 is stored as 1. Each inverse kinematics pass resets it to zero, so
// a listener must set its goal again every frame.
void Animator::SetHandGoal(Hand hand, const Vec3& position, float weight) {
    handGoals_[static_cast<std::size_t>(hand)] = {position, std::clamp(weight, 0.0f, 1.0f)};
}

void Animator::OnEnabled() {
    World().System<AnimationSystem>().Add(*this);
}

void Animator::OnDisabled() {
    World().System<AnimationSystem>().Remove(*this);
}

void Animator::Step(float deltaTime) {
    Rebuild();
    stepping_ = true;
    for (AnimatorLayerPlayer& layer : layers_) {
        layer.Advance(deltaTime, *this, parameters_);
        // Advancing a layer can disable this animator; breaking out rather than returning still
        // clears `stepping_`, without which no later rebuild would happen.
        if (!IsActiveAndEnabled()) {
            break;
        }
    }
    if (IsActiveAndEnabled()) {
        RunInverseKinematics();
    }
    stepping_ = false;
}

template <class Hook>
void Animator::Gather(std::vector<Listener<Hook>>& listeners) const {
    // Gathered before any is called: receivers may add, remove or disable components.
    listeners.clear();
    for (const auto& owned : Object().Components()) {
        if (auto* hook = ComponentCast<Hook>::Of(*owned); hook != nullptr && owned->IsActiveAndEnabled()) {
            // The reference tells later whether the component still exists, which the bare hook
            // pointer cannot.
            listeners.push_back({Ref<Component>(owned.get()), hook});
        }
    }
}

// False means the animator was disabled by the time the event was handled, and the remaining
// receivers were not called.
bool Animator::DispatchEvent(const std::string& name) {
    Gather(eventReceivers_);
    for (const auto& receiver : eventReceivers_) {
        if (!IsActiveAndEnabled()) {
            return false;
        }
        if (const Component* component = receiver.component.Get();
            component != nullptr && component->IsActiveAndEnabled()) {
            receiver.hook->OnAnimationEvent(name);
        }
    }
    return IsActiveAndEnabled();
}

void Animator::RunInverseKinematics() {
    for (engine::HandGoal& goal : handGoals_) {
        goal.weight = 0;
    }
    Gather(kinematicsListeners_);
    // Every listener hears each layer in turn: two layers and three listeners make six calls.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        for (const auto& listener : kinematicsListeners_) {
            if (!IsActiveAndEnabled()) {
                return;
            }
            if (const Component* component = listener.component.Get();
                component != nullptr && component->IsActiveAndEnabled()) {
                listener.hook->OnInverseKinematics(*this, layer);
            }
        }
    }
}

}  // namespace engine
