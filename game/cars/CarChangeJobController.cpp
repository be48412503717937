/*
 * Drives a part change through one running count of completed areas. Remove and install areas
 * report to the same handler, which opens the install areas when the count reaches the target and
 * completes the job at twice the target. Areas stay closed from creation until
 * InitializeCarJobAreas opens the first phase.
 */
#include "game/cars/CarChangeJobController.h"

#include <string>

#include "engine/log/Log.h"

namespace game {

namespace {

template <class Area>
void ToggleAreas(const std::vector<engine::Ref<Area>>& areas, bool value) {
    for (const engine::Ref<Area>& area : areas) {
        if (area != nullptr) {
            area->Object().SetActive(value);
        }
    }
}

}  // namespace

void CarChangeJobController::OnCreate() {
    const auto increment =
        engine::Callback<>::Of<&CarChangeJobController::IncrementCompletedActivityCount>(this);
    for (const engine::Ref<RemoveCarPartArea>& area : removePartAreas) {
        if (area != nullptr) {
            area->OnInteractionCompleted.Subscribe(increment);
        }
    }
    for (const engine::Ref<InstallCarPartArea>& area : installWheelAreas) {
        if (area != nullptr) {
            area->OnInteractionCompleted.Subscribe(increment);
        }
    }
    ToggleRemoveWheelAreas(false);
    ToggleInstallWheelAreas(false);
    // Each phase needs exactly one completion per part, so both lists must match the target. A
    // mismatch is only logged; the job still runs.
    const auto target = static_cast<std::size_t>(targetCompletedActivityCount);
    if (targetCompletedActivityCount <= 0 || removePartAreas.size() != target ||
        installWheelAreas.size() != target) {
        engine::Log::Error(
            "Car job on \"" + Object().Name() + "\": " + std::to_string(targetCompletedActivityCount) +
            " parts to change with " + std::to_string(removePartAreas.size()) + " remove and " +
            std::to_string(installWheelAreas.size()) + " install areas; the job cannot complete");
    }
}

// Only the looks change here; the work areas stay closed, so this can run for a job whose turn has
// not come.
void CarChangeJobController::PrepareCarJob() {
    for (const ChangedCarPart& part : changedParts) {
        if (part.originalPart != nullptr) {
            part.originalPart->SetActive(false);
        }
        if (part.damagedPart != nullptr) {
            part.damagedPart->SetActive(true);
        }
    }
}

void CarChangeJobController::InitializeCarJobAreas() {
    // The popup is optional: without one the areas still open and the count still advances.
    if (ICarJobPopup* popup = Popup()) {
        popup->ToggleSelfScale(true);
        popup->ChangeScaleFactor(PROGRESS_PULSE_SCALE);
        popup->ChangeJobProgress(completedActivitiesCount, targetCompletedActivityCount);
        popup->ChangeJobImage(removeJobPictureType);
    }
    ToggleRemoveWheelAreas(true);
}

void CarChangeJobController::IncrementCompletedActivityCount() {
    const int target = targetCompletedActivityCount;
    // The base call comes first because the phase checks below need the new count.
    CarJobControllerBase::IncrementCompletedActivityCount();
    const int completed = completedActivitiesCount;
    // The check for a positive target also keeps the remainder from dividing by zero. With a
    // target of 4, the fourth and eighth completions show 0 of 4.
    if (ICarJobPopup* popup = Popup(); popup != nullptr && target > 0) {
        // Counts 1, 2, ... within the phase and shows 0 again once a phase is full.
        popup->ChangeJobProgress(completed % target, target);
    }
    // With a target of 4, the count 4 swaps the areas and the count 8 ends the job. The count is
    // not reset between phases.
    if (completed == target) {
        ToggleRemoveWheelAreas(false);
        ToggleInstallWheelAreas(true);
        if (ICarJobPopup* popup = Popup()) {
            popup->ChangeJobImage(installJobPictureType);
        }
    } else if (completed == 2 * target) {
        ToggleInstallWheelAreas(false);
        CompleteJob();
    }
}

void CarChangeJobController::ToggleRemoveWheelAreas(bool value) {
    ToggleAreas(removePartAreas, value);
}

void CarChangeJobController::ToggleInstallWheelAreas(bool value) {
    ToggleAreas(installWheelAreas, value);
}

}  // namespace game
