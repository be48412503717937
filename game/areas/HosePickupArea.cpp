/*
 * Keeps a running count of waiting refuel jobs from bus events and lets an entering player grab
 * the hose while that count is above zero.
 */
#include "game/areas/HosePickupArea.h"

#include "framework/events/EventController.h"
#include "game/areas/FuelJobToggle.h"
#include "game/services/VibrationController.h"

namespace game {

void HosePickupArea::OnCreate() {
    framework::EventController::AddListener(
        framework::ObservedEventType::FuelJobToggled,
        framework::GameEventHandler::Of<&HosePickupArea::OnFuelJobToggled>(this));
}

void HosePickupArea::OnFuelJobToggled(const std::any& payload) {
    fuelJobPendingCount = FuelJobToggle::Count(fuelJobPendingCount, payload);
}

void HosePickupArea::Interact(PlayerHoseController& player) {
    // The grab comes last because it changes the player's state; with a count of 0 it is not even
    // attempted.
    if (fuelJobPendingCount > 0 && hoseHandle != nullptr && player.TryGrabHose(*hoseHandle)) {
        if (VibrationController* vibration = VibrationController::Instance()) {
            vibration->VibrateMedium();
        }
    }
}

}  // namespace game
