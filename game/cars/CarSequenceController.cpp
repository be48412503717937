/*
 * Keeps the car slots busy. After LevelInitialized it fills the unlocked slots and then slot 0,
 * and from there each slot runs its own loop: GenerateCar_Internal picks a car and drives it in,
 * the car's OnCarJobsCompleted starts FinishCarJobRoutine, and that sends the car out and
 * generates the next. The path tweens call the car's InitializeCarData, InitializeCarVisuals and
 * Depart at the right moments. Since cars can be destroyed during a wait or a drive, delayed code
 * holds Refs and tests them first.
 */
#include "game/cars/CarSequenceController.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/scene/World.h"
#include "framework/core/Yield_Utilities.h"
#include "framework/events/EventController.h"
#include "framework/parsing/NumberText.h"
#include "game/cars/CarController.h"
#include "game/cars/CarGeneratedData.h"
#include "game/services/IOpenCarSlots.h"
#include "game/services/IRepairedCarCount.h"
#include "game/services/PlayEvents.h"

namespace game {

namespace {

// Seeds are drawn from 0 up to, but not including, the largest int.
constexpr int SEED_LIMIT = 2147483647;

}  // namespace

void CarSequenceController::OnCreate() {
    const int seed = World().Random().Range(0, SEED_LIMIT);
    if (carTemplateStorage != nullptr) {
        // Done before the first GetElement call, which cannot come until the level is initialized.
        carTemplateStorage->InitializeData(seed);
    }
    openCarSlots = Object().Get<IOpenCarSlots>();
    framework::EventController::AddListener(
        framework::ObservedEventType::LevelInitialized,
        framework::GameEventHandler::Of<&CarSequenceController::OnLevelInitialized>(this));
}

IRepairedCarCount* CarSequenceController::Progress() const {
    return Object().Get<IRepairedCarCount>();
}

void CarSequenceController::OnLevelInitialized(const std::any& /*payload*/) {
    StartRoutine(InitializeCarsRoutine());
}

engine::Routine CarSequenceController::InitializeCarsRoutine() {
    co_await framework::Yield_Utilities::Get(carEntranceDelay);
    // A copy taken once, so a slot unlocked during the waits below does not join this round. A
    // missing IOpenCarSlots means no extra slots.
    const std::vector<int> extraSlots =
        openCarSlots != nullptr ? openCarSlots->GetUnlockedCarSlotIndices() : std::vector<int>{};
    // Spaces the cars by one entrance each. With slots 1 and 2, a delay of 2 s and an entrance of
    // 4 s, they are generated at 2 s and 6 s, and slot 0 at 10 s.
    for (const int slot : extraSlots) {
        GenerateCar_Internal(slot);
        co_await framework::Yield_Utilities::Get(carEntranceTransitionDuration);
    }
    GenerateCar_Internal(0);
}

void CarSequenceController::GenerateCarAtIndex(int carAreaIndex) {
    StartRoutine(GenerateCarRoutine(carAreaIndex));
}

engine::Routine CarSequenceController::GenerateCarRoutine(int carSlotIndex) {
    co_await framework::Yield_Utilities::Get(carEntranceDelay);
    GenerateCar_Internal(carSlotIndex);
}

// The check also uses up one parts car, so it must be called once per generated car: an amount of
// 2 gives true, true, then false.
bool CarSequenceController::CheckForPartsCar() {
    if (partsCarRemainingAmount > 0) {
        --partsCarRemainingAmount;
        return true;
    }
    return false;
}

engine::SceneObject* CarSequenceController::GetCarObject() {
    const engine::Vec3 origin = carPathOrigin ? carPathOrigin->Node().Position() : Node().Position();
    const IRepairedCarCount* progress = Progress();
    // The tutorial car is an object already in the scene, moved and switched on rather than
    // instantiated. It comes before CheckForPartsCar, so it does not use up a parts car.
    if (tutorialCar && progress != nullptr && progress->CarsRepaired() == 0) {
        tutorialCar->Node().SetPosition(origin);
        tutorialCar->SetActive(true);
        return tutorialCar.Get();
    }
    engine::Ref<engine::SceneObject> carTemplate;
    if (CheckForPartsCar()) {
        carTemplate = partsCar;
    } else if (carTemplateStorage != nullptr) {
        carTemplate = carTemplateStorage->GetElement();
    }
    if (!carTemplate) {
        return nullptr;
    }
    return &World().Instantiate(*carTemplate, origin, engine::rotation::Identity(), &Node());
}

// Either puts a working car on its way to the slot or plans another attempt after
// carEntranceDelay. Counts and car numbers change only once a CarController is found, so failed
// attempts leave no gap.
void CarSequenceController::GenerateCar_Internal(int carAreaIndex) {
    engine::SceneObject* carObject = GetCarObject();
    CarController* car = carObject != nullptr ? carObject->Get<CarController>() : nullptr;
    if (car == nullptr) {
        engine::Log::Error("CarSequenceController: no car for slot " + std::to_string(carAreaIndex) +
                           (carObject != nullptr ? " (the car has no CarController)" : "") +
                           "; trying again in " + framework::NumberText::Format(carEntranceDelay) + " s");
        // Only an instance made for this attempt is destroyed; the tutorial car belongs to the
        // scene.
        if (carObject != nullptr && carObject != tutorialCar.Get()) {
            World().Destroy(*carObject);
        }
        GenerateCarAtIndex(carAreaIndex);
        return;
    }
    ++generatedCars_[carAreaIndex];
    carObject->Node().SetLocalEuler(generatedCarTargetRotation);
    car->SetCarSlotIndex(carAreaIndex);
    // Incremented first, so the first car gets number 1, and the play event below reports the same
    // number.
    car->SetCarNumber(++carsGenerated_);
    PlayEvents::Of(World()).Raise(
        "car_generated", {{"slot", carAreaIndex}, {"car", carsGenerated_}, {"kind", carObject->Name()}});
    framework::EventController::TriggerEvent(framework::ObservedEventType::CarGenerated,
                                             CarGeneratedData(car));

    // Cars that have left no longer need their slot record.
    carsInSlots_.remove_if([](const CarInSlot& record) { return !record.car; });
    // The subscription keeps this record's address, so the container has to leave its elements in
    // place when others are added or removed, as a linked list does.
    CarInSlot& record = carsInSlots_.emplace_back(CarInSlot{this, car, carAreaIndex});
    car->OnCarJobsCompleted.Subscribe(engine::Callback<>::Of<&CarInSlot::OnCarJobsCompleted>(&record));

    // The callbacks run later and may outlive the car, hence a Ref rather than the raw pointer.
    engine::Ref<CarController> driven = car;
    DriveAlong(*car, EntranceOf(carAreaIndex), carEntranceTransitionDuration)
        .WithStartDelay(CAR_START_DELAY)
        .WhenStarted([driven] {
            if (driven) {
                driven->InitializeCarData();
            }
        })
        .WhenCompleted([driven] {
            if (driven) {
                driven->InitializeCarVisuals();
            }
        });
}

void CarSequenceController::CarInSlot::OnCarJobsCompleted() {
    // Started on the sequence, not on the car, because the routine goes on to generate the next
    // car after this one is gone.
    sequence->StartRoutine(sequence->FinishCarJobRoutine(car, slot));
}

// While no extra slot is open, every car takes initialTrajectory, slot 0 included. Once one is
// open, slot 0 uses carEntranceTrajectories[0], slot 1 the next, and an index outside the list
// falls back to the initial path.
const CarTrajectory& CarSequenceController::EntranceOf(int carAreaIndex) const {
    const bool extraSlotOpen = openCarSlots != nullptr && !openCarSlots->GetUnlockedCarSlotIndices().empty();
    if (!extraSlotOpen) {
        return initialTrajectory;
    }
    if (carAreaIndex < 0 || static_cast<std::size_t>(carAreaIndex) >= carEntranceTrajectories.size()) {
        engine::Log::Error("CarSequenceController: no entrance path for slot " +
                           std::to_string(carAreaIndex) + "; the car takes the initial one");
        return initialTrajectory;
    }
    return carEntranceTrajectories[static_cast<std::size_t>(carAreaIndex)];
}

// The car comes in as a Ref by value, so the routine has its own copy across the wait.
engine::Routine CarSequenceController::FinishCarJobRoutine(engine::Ref<CarController> carController,
                                                           int carAreaIndex) {
    co_await framework::Yield_Utilities::Get(CAR_DEPARTURE_DELAY);
    if (CarController* car = carController.Get()) {
        const bool hasExit =
            carAreaIndex >= 0 && static_cast<std::size_t>(carAreaIndex) < carFinishTrajectories.size();
        if (!hasExit) {
            engine::Log::Error("CarSequenceController: no exit path for slot " +
                               std::to_string(carAreaIndex) + "; the car is taken away where it stands");
            // Depart comes first so that OnCarDeparted is still raised while the car exists.
            car->Depart();
            World().Destroy(car->Object());
        } else {
            // Holds the object itself, which is what has to be destroyed at the end of the path.
            engine::Ref<engine::SceneObject> leaving = &car->Object();
            DriveAlong(*car, carFinishTrajectories[static_cast<std::size_t>(carAreaIndex)],
                       carExitTransitionDuration)
                .WithEase(engine::Ease::Linear)
                .WhenStarted([carController] {
                    if (carController) {
                        carController->Depart();
                    }
                })
                .WhenCompleted([leaving] {
                    if (leaving) {
                        leaving->World().Destroy(*leaving);
                    }
                });
        }
    }
    // Runs even if the car vanished during the wait, so the slot does not stay empty. It does not
    // wait for the exit drive, so the old car may still be leaving as the new one starts.
    GenerateCar_Internal(carAreaIndex);
}

// Returns the tween so that callers can add their own delay, easing and callbacks. The waypoint
// list is copied into the callback because that runs long after this function has returned.
engine::Tween CarSequenceController::DriveAlong(CarController& car, const CarTrajectory& trajectory,
                                                float duration) {
    engine::SceneNode& node = car.Node();
    const std::vector<engine::Vec3> points = trajectory.Points();
    const engine::Ref<engine::SceneObject> carObject = &car.Object();
    return engine::Tween::Path(node, points, duration)
        .WhenWaypointReached([carObject, waypoints = trajectory.trajectoryWaypoints](int i) {
            // The index as the path reports it: a waypoint's own turn, none past the last one.
            if (carObject && i >= 0 && static_cast<std::size_t>(i) < waypoints.size() && waypoints[i]) {
                engine::Tween::LocalRotate(carObject->Node(), waypoints[i]->Node().LocalEuler(),
                                           WAYPOINT_TURN_DURATION);
            }
        });
}

int CarSequenceController::GeneratedCarCount(int carAreaIndex) const {
    // Uses find because operator[] would insert an entry and is not available in a const method.
    // The count covers cars that have already left.
    const auto it = generatedCars_.find(carAreaIndex);
    return it != generatedCars_.end() ? it->second : 0;
}

}  // namespace game
