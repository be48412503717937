/*
 * Animates each pulse from the scale the node had on creation, so repeated pulses do not add up.
 */
#include "framework/effects/UiPulse.h"

#include "engine/scene/SceneNode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSequence.h"

namespace framework {

void UiPulse::OnCreate() {
    restingScale_ = Node().LocalScale();
}

void UiPulse::Pulse() {
    if (pulse_) {
        pulse_->Kill();
    }
    // Killing a running pulse can leave the node partly swollen, so its scale is put back first.
    Node().SetLocalScale(restingScale_);
    pulse_ = engine::TweenSequence::Create(World());
    pulse_->Append(engine::Tween::Scale(Node(), restingScale_ * scaleFactor, halfDuration))
        .Append(engine::Tween::Scale(Node(), restingScale_, halfDuration));
}

}  // namespace framework
