#pragma once

#include <any>
#include <list>
#include <map>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/storages/WeightedObjectStorage.h"
#include "game/cars/CarTrajectory.h"

namespace game {

class CarController;
class IOpenCarSlots;
class IRepairedCarCount;

// Keeps the car slots filled. When the level starts it sends a car into every open slot, and each
// time a car has finished its jobs it sends that car off along its slot's exit path and, at the
// same moment, the next car into the slot. The very first car of a new game is the scene's
// tutorial car, then owed parts cars, else cars drawn by weight from the templates.
class CarSequenceController : public engine::Component {
public:
    static constexpr float CAR_START_DELAY = 0.65f;
    static constexpr float CAR_DEPARTURE_DELAY = 0.25f;
    static constexpr float WAYPOINT_TURN_DURATION = 0.15f;

    // Where every new car is placed: the start of every entrance path.
    engine::Ref<engine::SceneObject> carPathOrigin;
    // Slot 0's entrance while no extra slot is open.
    CarTrajectory initialTrajectory;
    // Per slot (0, 1, 2): the entrance and the exit path.
    std::vector<CarTrajectory> carEntranceTrajectories;
    std::vector<CarTrajectory> carFinishTrajectories;
    float carEntranceDelay = 1.5f;
    float carEntranceTransitionDuration = 1.5f;
    float carExitTransitionDuration = 1.5f;
    // Local rotation of each new car before it moves, Euler degrees.
    engine::Vec3 generatedCarTargetRotation{0, 0, 0};
    // A car of the scene itself, activated for the first car of a new game.
    engine::Ref<engine::SceneObject> tutorialCar;
    engine::Ref<engine::SceneObject> partsCar;
    framework::WeightedObjectStorage* carTemplateStorage = nullptr;
    // Parts cars still owed; not saved.
    int partsCarRemainingAmount = 0;
    IOpenCarSlots* openCarSlots = nullptr;

    // After `carEntranceDelay`, a car for the slot; level data wires it to a car slot's purchase.
    void GenerateCarAtIndex(int carAreaIndex);
    void RegisterPartsCar() { ++partsCarRemainingAmount; }
    bool CheckForPartsCar();
    // Generates one car for a slot and starts its entrance. A draw that yields no car is tried again
    // after `carEntranceDelay`.
    void GenerateCar_Internal(int carAreaIndex);
    // The next car, placed at the origin; none when no template could be drawn.
    engine::SceneObject* GetCarObject();

    // Cars placed into the slot so far, the tutorial car included.
    int GeneratedCarCount(int carAreaIndex) const;

protected:
    void OnCreate() override;

private:
    // The slot of a car between its arrival and its jobs' end.
    struct CarInSlot {
        CarSequenceController* sequence;
        engine::Ref<CarController> car;
        int slot;
        void OnCarJobsCompleted();
    };

    engine::Routine InitializeCarsRoutine();
    engine::Routine GenerateCarRoutine(int carSlotIndex);
    engine::Routine FinishCarJobRoutine(engine::Ref<CarController> carController, int carAreaIndex);
    void OnLevelInitialized(const std::any& payload);
    // A path tween of the car through the trajectory that turns the car at each reported waypoint.
    engine::Tween DriveAlong(CarController& car, const CarTrajectory& trajectory, float duration);
    const CarTrajectory& EntranceOf(int carAreaIndex) const;
    IRepairedCarCount* Progress() const;

    std::list<CarInSlot> carsInSlots_;
    std::map<int, int> generatedCars_;
    int carsGenerated_ = 0;
};

}  // namespace game
