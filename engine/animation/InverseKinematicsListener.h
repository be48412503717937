#pragma once

namespace engine {

class Animator;

// Implemented by components that place a character's hands: called once per layer of the animator
// on the same object every frame, after the animation step. Goals left unset that frame have no
// weight.
class InverseKinematicsListener {
public:
    virtual ~InverseKinematicsListener() = default;
    virtual void OnInverseKinematics(Animator& animator, int layer) = 0;
};

}  // namespace engine
