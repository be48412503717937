/*
 * Drives the refuelling job from its refuel area's two events. OnCreate follows completion and
 * closes the area; InitializeCarJobAreas follows progress too, readies the popup and opens the
 * area. Reaching the target count undoes this and completes the job.
 */
#include "game/cars/CarRefuelJobController.h"

#include <any>
#include <cmath>

#include "engine/log/Log.h"
#include "framework/events/EventController.h"
#include "game/cars/CarController.h"
#include "game/services/PlayEvents.h"

namespace game {

namespace {

constexpr int PERCENT = 100;

}  // namespace

void CarRefuelJobController::OnCreate() {
    if (refuelArea == nullptr) {
        engine::Log::Error("Refuel job on \"" + Object().Name() +
                           "\" has no refuelArea; the job cannot complete");
        return;
    }
    refuelArea->OnInteractionCompleted.Subscribe(
        engine::Callback<>::Of<&CarRefuelJobController::IncrementCompletedActivityCount>(this));
    // Closed until the job's turn, so the area cannot be used early.
    ToggleJobAreas(false);
}

void CarRefuelJobController::InitializeCarJobAreas() {
    framework::EventController::TriggerEvent(framework::ObservedEventType::FuelJobToggled, std::any(true));
    if (refuelArea != nullptr) {
        refuelArea->OnProgressChanged.Subscribe(
            engine::Callback<float>::Of<&CarRefuelJobController::UpdateJobProgress>(this));
    }
    if (ICarJobPopup* popup = Popup()) {
        popup->ToggleSelfScale(true);
        popup->ChangeScaleFactor(PROGRESS_PULSE_SCALE);
        popup->ChangeJobProgress(0, PERCENT);
        popup->ChangeJobImage(CarJobImageType::Fuel);
    }
    ToggleJobAreas(true);
}

// The value is the whole fill so far, while the play event wants the increase. Going from 0.25 to
// 0.375 reports 0.125 and shows 37 percent.
void CarRefuelJobController::UpdateJobProgress(float value) {
    if (const auto* car = Object().GetInParents<CarController>()) {
        PlayEvents::Of(World()).Raise("fuel_refuelled",
                                      {{"car", car->CarNumber()}, {"amount", value - reportedProgress_}});
    }
    reportedProgress_ = value;
    if (ICarJobPopup* popup = Popup()) {
        popup->ChangeJobProgress(static_cast<int>(std::floor(value * PERCENT)), PERCENT);
    }
}

void CarRefuelJobController::IncrementCompletedActivityCount() {
    CarJobControllerBase::IncrementCompletedActivityCount();
    // Tests for equality, so counts below the target wait and a count past it does not complete
    // the job again.
    if (completedActivitiesCount != targetCompletedActivityCount) {
        return;
    }
    framework::EventController::TriggerEvent(framework::ObservedEventType::FuelJobToggled, std::any(false));
    if (refuelArea != nullptr) {
        refuelArea->OnProgressChanged.Unsubscribe(
            engine::Callback<float>::Of<&CarRefuelJobController::UpdateJobProgress>(this));
    }
    ToggleJobAreas(false);
    CompleteJob();
}

void CarRefuelJobController::ToggleJobAreas(bool value) {
    if (refuelArea != nullptr) {
        refuelArea->Object().SetActive(value);
    }
}

}  // namespace game
