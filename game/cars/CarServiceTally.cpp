/*
 * Keeps one running tally per world and works out the other counts by walking the cars present at
 * each call.
 */
#include "game/cars/CarServiceTally.h"

#include "engine/scene/World.h"
#include "game/cars/CarController.h"

namespace game {

CarServiceTally& CarServiceTally::Of(engine::World& world) {
    return world.ClassState<CarServiceTally>();
}

namespace {

template <class Count>
int SumOverCars(const engine::World& world, Count count) {
    int sum = 0;
    for (const engine::SceneObject* root : world.RootObjects()) {
        for (const CarController* car : root->GetAllInChildren<CarController>()) {
            sum += count(*car);
        }
    }
    return sum;
}

}  // namespace

int CarServiceTally::CarsWaiting(const engine::World& world) {
    return SumOverCars(world, [](const CarController& car) { return car.HasJobsToDo() ? 1 : 0; });
}

// A car with two jobs done adds 2 until it is repaired and 0 from then on.
int CarServiceTally::JobsOnCarsNotRepaired(const engine::World& world) {
    return SumOverCars(
        world, [](const CarController& car) { return car.IsRepaired() ? 0 : car.currentCompletedJobCount; });
}

void CarServiceTally::CountCompletedJob(CarJobType jobType) {
    const auto index = static_cast<std::size_t>(jobType);
    // A value beyond the five counters is dropped, a negative one too, since the cast makes it
    // huge.
    if (index < JOB_TYPE_COUNT) {
        ++jobsCompleted[index];
    }
}

}  // namespace game
