/*
 * Picks an angular velocity on creation and turns the node by it each frame while rotation is on.
 * Later edits to `rotationVector` take effect only when `UpdateSeed` chooses again.
 */
#include "framework/effects/Rotator.h"

#include <limits>

#include "engine/math/Quat.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"

namespace framework {

void Rotator::OnCreate() {
    ChooseRotationValue();
}

void Rotator::OnFrame() {
    if (!isRotating) {
        return;
    }
    // A value of (0, 90, 0) at speed 2 over a frame of 0.02 seconds gives a step of 3.6 degrees
    // about Y.
    const engine::Vec3 step = rotationValue * rotationSpeed * World().DeltaTime();
    if (rotateDirectly) {
        Node().SetLocalEuler(Node().LocalEuler() + step);
    } else {
        Node().SetLocalRotation(Node().LocalRotation() * engine::rotation::FromEuler(step));
    }
}

void Rotator::UpdateSeed() {
    rotationVectorData.SetSeed(World().Random().Range(0, std::numeric_limits<int>::max()));
    ChooseRotationValue();
}

void Rotator::ToggleRotation(bool value, bool resetRotation) {
    isRotating = value;
    if (resetRotation) {
        Node().SetLocalRotation(engine::rotation::Identity());
    }
}

void Rotator::ChooseRotationValue() {
    rotationValue = rotateBetweenValues ? rotationVectorData.GetRandomValue() : rotationVector;
}

}  // namespace framework
