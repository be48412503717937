#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/effects/Rotator.h"

namespace game {

class CarController;

// Spins a wheel of a customer car while the car drives: its rotator runs from the start of the
// entrance path, stops when the car reaches its slot and runs again from the start of the exit.
class WheelRotationController : public engine::Component {
public:
    // The rotator on the wheel's own object.
    engine::Ref<framework::Rotator> rotator;
    // The car controller on the wheel's object or its nearest ancestor that has one.
    engine::Ref<CarController> carController;

protected:
    void OnCreate() override;

private:
    void StartSpinning();
    void StopSpinning();
};

}  // namespace game
