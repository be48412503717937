/*
 * Switches a wheel's rotator through three events of the car controller: generated and departed
 * turn it on, stopped turns it off.
 */
#include "game/cars/WheelRotationController.h"

#include "engine/callback/Callback.h"
#include "engine/scene/SceneObject.h"
#include "game/cars/CarController.h"

namespace game {

void WheelRotationController::OnCreate() {
    rotator = Object().Get<framework::Rotator>();
    carController = Object().GetInParents<CarController>();
    if (!rotator) {
        return;
    }
    // Switched off before the car controller is checked, so a wheel without one stays still
    // instead of spinning with nothing to stop it.
    rotator->SetEnabled(false);
    if (!carController) {
        return;
    }
    carController->OnCarGenerated.Subscribe(
        engine::Callback<>::Of<&WheelRotationController::StartSpinning>(this));
    carController->OnCarStopped.Subscribe(
        engine::Callback<>::Of<&WheelRotationController::StopSpinning>(this));
    carController->OnCarDeparted.Subscribe(
        engine::Callback<>::Of<&WheelRotationController::StartSpinning>(this));
}

void WheelRotationController::StartSpinning() {
    if (rotator) {
        rotator->SetEnabled(true);
    }
}

void WheelRotationController::StopSpinning() {
    if (rotator) {
        rotator->SetEnabled(false);
    }
}

}  // namespace game
