/*
 * Runs one car's visit as a chain of callbacks. InitializeCarData turns the job types into job
 * components while the car drives in, and InitializeCarVisuals starts the work once it has
 * stopped. Each finished job calls TryCompleteCarJob, which opens the next one or sends the driver
 * back; when the driver sits, OnDriverSat reports the repair and raises OnCarJobsCompleted.
 * currentCompletedJobCount is both the progress and the index into carJobs and jobTypesInService_,
 * so those two lists must stay aligned.
 */
#include "game/cars/CarController.h"

#include <any>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "framework/core/Yield_Utilities.h"
#include "framework/events/EventController.h"
#include "framework/pooling/PoolController.h"
#include "game/cars/CarJobReward.h"
#include "game/cars/CarRepairedData.h"
#include "game/cars/CarServiceTally.h"
#include "game/services/Level.h"
#include "game/services/PlayEvents.h"

namespace game {

// The driver's three events are followed for the life of the car. The other methods check
// driverController themselves, so returning early here leaves them usable.
void CarController::OnCreate() {
    level = World().FindFirstActive<Level>();
    if (driverController == nullptr) {
        engine::Log::Error("Car \"" + Object().Name() + "\" has no driverController");
        return;
    }
    driverController->OnDoorOpened.Subscribe(engine::Callback<>::Of<&CarController::OpenDriverDoor>(this));
    driverController->OnDoorClosed.Subscribe(engine::Callback<>::Of<&CarController::CloseDriverDoor>(this));
    driverController->OnDriverSat.Subscribe(engine::Callback<>::Of<&CarController::OnDriverSat>(this));
}

// Keeps the popup over the moving car. The ref is empty before InitializeCarJobPopup and again
// after FinishCarJobs, and then there is nothing to move.
void CarController::OnFrame() {
    if (ICarJobPopup* popup = linkedCarJobPopup.Get()) {
        popup->SetPosition(Node().Position());
    }
}

// Has to be called before InitializeCarData, which reads the list once; a later change does not
// reach carJobs.
void CarController::SetAvailableCarJobs(std::vector<CarJobType> _avaiableJobTypes) {
    availableJobTypes = std::move(_avaiableJobTypes);
}

CarJobControllerBase* CarController::GetJobObject(CarJobType jobType) const {
    switch (jobType) {
        case CarJobType::Wheels:
            return wheelJob.Get();
        case CarJobType::Fuel:
            return refuelJob.Get();
        case CarJobType::Door:
            return doorJob.Get();
        case CarJobType::Spoiler:
            return spoilerJob.Get();
        case CarJobType::Mirror:
            return mirrorJob.Get();
    }
    // Reached for a value outside the enum. A known type whose ref is unset gives null as well, so
    // callers test only for null.
    return nullptr;
}

// Keeps a null entry for a missing component, so that entry i still belongs to
// availableJobTypes[i]; InitializeCarData relies on this to name the skipped job.
std::vector<engine::Ref<CarJobControllerBase>> CarController::GetCarJobs() const {
    std::vector<engine::Ref<CarJobControllerBase>> jobs;
    jobs.reserve(availableJobTypes.size());
    for (const CarJobType jobType : availableJobTypes) {
        jobs.emplace_back(GetJobObject(jobType));
    }
    return jobs;
}

void CarController::InitializeCarData() {
    // A job the car has no component for is left out: nobody can do it, so it is neither waited
    // for nor reported as repaired.
    carJobs.clear();
    jobTypesInService_.clear();
    const std::vector<engine::Ref<CarJobControllerBase>> jobs = GetCarJobs();
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i] == nullptr) {
            engine::Log::Error("Car \"" + Object().Name() + "\" has no job component for " +
                               CarJobTypeName(availableJobTypes[i]) + "; the job is skipped");
            continue;
        }
        // Both lists grow together. With the types Wheels, Door, Fuel and no doorJob, carJobs
        // holds the wheel and fuel jobs, jobTypesInService_ holds Wheels, Fuel, and the target is
        // 2.
        carJobs.push_back(jobs[i]);
        jobTypesInService_.push_back(availableJobTypes[i]);
    }
    carTargetJobCount = static_cast<int>(carJobs.size());
    if (carJobs.empty()) {
        engine::Log::Error("Car \"" + Object().Name() + "\" has no jobs to do; it leaves after its wait");
    }
    // Needs carTargetJobCount from above, as the popup shows it at once.
    InitializeCarJobPopup();
    OnCarGenerated.Invoke();
    // All jobs are prepared now, so the car shows everything it needs on the way in, although they
    // are worked on one at a time.
    for (const engine::Ref<CarJobControllerBase>& job : carJobs) {
        if (job != nullptr) {
            job->PrepareCarJob();
        }
    }
}

void CarController::InitializeCarJobPopup() {
    framework::PoolController* pool = framework::PoolController::Instance();
    engine::SceneObject* element =
        pool != nullptr ? pool->GetPooledElement(framework::PooledObjectType::CarJobPopup) : nullptr;
    // No pool, no free element and an element without ICarJobPopup all end in the same null, and
    // the car goes on without a popup.
    ICarJobPopup* popup = element != nullptr ? element->Get<ICarJobPopup>() : nullptr;
    if (popup == nullptr) {
        engine::Log::Error("Car \"" + Object().Name() +
                           "\" found no free job popup; its jobs run without one");
        return;
    }
    // Two refs to one popup: the object is needed to switch it off later, the interface to update
    // it.
    linkedCarJobPopupObject_ = element;
    linkedCarJobPopup = popup;
    element->SetActive(true);
    popup->ToggleSelfScale(false);
    popup->ChangeJobCount(currentCompletedJobCount, carTargetJobCount);
}

void CarController::InitializeCarVisuals() {
    PlayEvents::Of(World()).Raise("car_stopped", {{"car", carNumber_}, {"slot", usedCarSlotIndex}});
    OnCarStopped.Invoke();
    StartRoutine(InitializeCarRoutine());
}

engine::Routine CarController::InitializeCarRoutine() {
    if (driverController != nullptr) {
        driverController->WakeUp(level != nullptr ? level->GetDriverWaitPosition(usedCarSlotIndex)
                                                  : Node().Position());
    }
    co_await framework::Yield_Utilities::Get(FIRST_JOB_DELAY);
    // InitializeNextCarJob indexes carJobs without a check, so an empty list must take the other
    // branch.
    if (carJobs.empty()) {
        FinishCarJobs();
    } else {
        InitializeNextCarJob();
    }
}

// Requires currentCompletedJobCount to be below carJobs.size().
void CarController::InitializeNextCarJob() {
    CarJobControllerBase* job = carJobs[static_cast<std::size_t>(currentCompletedJobCount)].Get();
    if (job == nullptr) {
        return;
    }
    job->SetEnabled(true);
    if (auto* reward = Object().Get<CarJobReward>()) {
        reward->RegisterReward(*job);
    }
    job->OnCarJobCompleted.Subscribe(engine::Callback<>::Of<&CarController::TryCompleteCarJob>(this));
    // The popup is linked before the areas open because a job's InitializeCarJobAreas already
    // writes to it.
    job->LinkCarJobPopup(linkedCarJobPopup.Get());
    job->InitializeCarJobAreas();
}

void CarController::TryCompleteCarJob() {
    if (currentCompletedJobCount >= carTargetJobCount) {
        return;  // every job is counted already
    }
    // Read before the increment, while the count still points at the job just done. With two jobs,
    // the first completion moves the count from 0 to 1 and opens job 1; the second moves it to 2
    // and finishes the car.
    const CarJobType completed = jobTypesInService_[static_cast<std::size_t>(currentCompletedJobCount)];
    CarServiceTally::Of(World()).CountCompletedJob(completed);
    const std::string jobName = CarJobTypeName(completed);
    PlayEvents::Of(World()).Raise("job_completed", {{"car", carNumber_}, {"job", jobName}});
    ++currentCompletedJobCount;
    if (ICarJobPopup* popup = linkedCarJobPopup.Get()) {
        popup->ChangeJobCount(currentCompletedJobCount, carTargetJobCount);
    }
    if (currentCompletedJobCount < carTargetJobCount) {
        InitializeNextCarJob();
    } else {
        FinishCarJobs();
    }
}

void CarController::FinishCarJobs() {
    if (engine::SceneObject* popupObject = linkedCarJobPopupObject_.Get()) {
        popupObject->SetActive(false);
    }
    // Both refs are dropped so that OnFrame stops moving a popup this car no longer uses.
    linkedCarJobPopupObject_ = nullptr;
    linkedCarJobPopup = nullptr;
    if (driverController != nullptr) {
        driverController->ReturnToCar();
    }
}

void CarController::OnDriverSat() {
    // The progression counts the repaired jobs (and may save) before the sequence sends the car
    // away and makes the next one. A car that had nothing to do was not repaired.
    if (carTargetJobCount > 0) {
        ++CarServiceTally::Of(World()).carsServed;
        // Set before the event goes out, so a listener that asks IsRepaired gets true.
        repaired_ = true;
        const auto* reward = Object().Get<CarJobReward>();
        PlayEvents::Of(World()).Raise("car_repaired",
                                      {{"car", carNumber_},
                                       {"jobs", carTargetJobCount},
                                       {"reward", reward != nullptr ? reward->PaidGold() : 0}});
        framework::EventController::TriggerEvent(framework::ObservedEventType::CarRepaired,
                                                 std::any(CarRepairedData(jobTypesInService_)));
    }
    // Raised for a car without jobs too, since the sequence waits for it to send the car off.
    OnCarJobsCompleted.Invoke();
}

void CarController::Depart() {
    PlayEvents::Of(World()).Raise("car_departed", {{"car", carNumber_}});
    OnCarDeparted.Invoke();
}

void CarController::OpenDriverDoor() {
    SwingDriverDoor(DOOR_OPEN_ANGLE);
}

void CarController::CloseDriverDoor() {
    SwingDriverDoor(0);
}

// The angle is a target around the local Y axis, not a step: 60 opens the door and 0 brings it
// back, however far it had swung.
void CarController::SwingDriverDoor(float angle) {
    if (driverDoorPivot != nullptr) {
        engine::Tween::LocalRotate(driverDoorPivot->Node(), {0, angle, 0}, DOOR_SWING_DURATION);
    }
}

}  // namespace game
