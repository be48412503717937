#pragma once

#include <array>

#include "game/cars/CarJobType.h"

namespace engine {
class World;
}

namespace game {

// What the cars of one world have done so far, for the headless run's summary. Kept by the world
// rather than by the cars, which leave and are destroyed.
struct CarServiceTally {
    static constexpr std::size_t JOB_TYPE_COUNT = 5;

    // Cars whose driver got back in after their last job.
    int carsServed = 0;
    // Completed jobs, by CarJobType value.
    std::array<int, JOB_TYPE_COUNT> jobsCompleted{};
    // Gold the jobs paid.
    int goldEarned = 0;

    static CarServiceTally& Of(engine::World& world);

    // Cars from the start of their entrance until their last job is done.
    static int CarsWaiting(const engine::World& world);
    // Jobs done on cars whose driver is not back in yet: counted here already, but counted by the level
    // progress (and so in the save) only once the car is repaired.
    static int JobsOnCarsNotRepaired(const engine::World& world);

    void CountCompletedJob(CarJobType jobType);
};

}  // namespace game
