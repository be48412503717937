/*
 * Finds a world's tally and counts completed jobs in it.
 */
#include "game/cars/CarServiceTally.h"

#include "engine/scene/World.h"

namespace game {

CarServiceTally& CarServiceTally::Of(engine::World& world) {
    return world.ClassState<CarServiceTally>();
}

void CarServiceTally::CountCompletedJob(CarJobType jobType) {
    // A negative value wraps to a huge index, so one comparison rejects both ends.
    const auto index = static_cast<std::size_t>(jobType);
    if (index < JOB_TYPE_COUNT) {
        ++jobsCompleted[index];
    }
}

}  // namespace game
