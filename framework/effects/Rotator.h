#pragma once

#include "engine/math/Vec.h"
#include "engine/scene/Component.h"
#include "framework/random/RandomVector3Data.h"

namespace framework {

// Spins its node at an angular velocity in Euler degrees per second, fixed or drawn once on creation.
class Rotator : public engine::Component {
public:
    float rotationSpeed = 1;
    bool rotateBetweenValues = false;
    RandomVector3Data rotationVectorData;
    engine::Vec3 rotationVector{0, 0, 0};
    // Add the step to the local Euler angles instead of turning about the node's own axes.
    bool rotateDirectly = false;
    // The angular velocity in use.
    engine::Vec3 rotationValue{0, 0, 0};
    bool isRotating = true;

    // Gives the descriptor a fresh seed from the global random source and chooses the velocity again.
    // A descriptor whose generator exists already keeps its sequence.
    void UpdateSeed();
    // `resetRotation` snaps the local rotation to the identity, whatever `value` is.
    void ToggleRotation(bool value, bool resetRotation);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void ChooseRotationValue();
};

}  // namespace framework
