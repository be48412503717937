#pragma once

#include <vector>

#include "engine/callback/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/cars/CarJobControllerBase.h"
#include "game/cars/CarJobType.h"
#include "game/cars/DriverController.h"
#include "game/cars/ICarJobPopup.h"

namespace game {

class Level;

// The brain of one customer car: turns its job list into its job components, runs them one after
// another under its job popup, lets its driver out while the work is done and back in afterwards,
// and announces the repair. Opens and closes the driver's door when the driver's animation asks.
class CarController : public engine::Component {
public:
    static constexpr float FIRST_JOB_DELAY = 3.0f;
    static constexpr float DOOR_SWING_DURATION = 0.25f;
    static constexpr float DOOR_OPEN_ANGLE = 60.0f;

    engine::Ref<CarJobControllerBase> wheelJob;
    engine::Ref<CarJobControllerBase> refuelJob;
    engine::Ref<CarJobControllerBase> doorJob;
    engine::Ref<CarJobControllerBase> spoilerJob;
    engine::Ref<CarJobControllerBase> mirrorJob;
    // The hinge node of the driver's door.
    engine::Ref<engine::SceneObject> driverDoorPivot;
    engine::Ref<DriverController> driverController;
    engine::Ref<ICarJobPopup> linkedCarJobPopup;
    int usedCarSlotIndex = -1;
    int carTargetJobCount = 0;
    // Jobs done so far, and the index of the job in progress.
    int currentCompletedJobCount = 0;
    std::vector<CarJobType> availableJobTypes;
    std::vector<engine::Ref<CarJobControllerBase>> carJobs;
    Level* level = nullptr;

    // The driver is back in the car after the last job.
    engine::Event<> OnCarJobsCompleted;
    // The car has its jobs and starts its entrance.
    engine::Event<> OnCarGenerated;
    // The car has reached its slot.
    engine::Event<> OnCarStopped;
    // The car starts its exit path.
    engine::Event<> OnCarDeparted;

    void SetCarSlotIndex(int _usedCarSlotIndex) { usedCarSlotIndex = _usedCarSlotIndex; }
    // The car's place in the order its world generated cars, from 1; what the play events call it.
    int CarNumber() const { return carNumber_; }
    void SetCarNumber(int number) { carNumber_ = number; }
    void SetAvailableCarJobs(std::vector<CarJobType> _avaiableJobTypes);
    // The entrance path starts.
    void InitializeCarData();
    // The entrance path is done: the car has stopped.
    void InitializeCarVisuals();
    void Depart();

    // The job component of every entry of availableJobTypes, in order; none for a type the car has
    // no component for.
    std::vector<engine::Ref<CarJobControllerBase>> GetCarJobs() const;
    // None for a value outside CarJobType.
    CarJobControllerBase* GetJobObject(CarJobType jobType) const;
    // From the start of the entrance until the last job is done.
    bool HasJobsToDo() const { return currentCompletedJobCount < carTargetJobCount; }
    // The driver got back in after the last job, and the car was reported repaired.
    bool IsRepaired() const { return repaired_; }
    void InitializeCarJobPopup();
    void InitializeNextCarJob();
    void TryCompleteCarJob();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    engine::Routine InitializeCarRoutine();
    // Every job is done (or there was none): the popup goes back and the driver walks back.
    void FinishCarJobs();
    void OpenDriverDoor();
    void CloseDriverDoor();
    void SwingDriverDoor(float angle);
    void OnDriverSat();

    // The types of the jobs in carJobs, which are what the car reports as repaired.
    std::vector<CarJobType> jobTypesInService_;
    engine::Ref<engine::SceneObject> linkedCarJobPopupObject_;
    int carNumber_ = 0;
    bool repaired_ = false;
};

}  // namespace game
