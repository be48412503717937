/*
 * Builds the summary line from two sources: waiting cars are counted afresh from the scene on
 * every call, while served cars, jobs and gold come from the world's running tally.
 */
#include "game/cars/CarSummary.h"

#include <array>

#include "engine/scene/World.h"
#include "game/cars/CarController.h"
#include "game/cars/CarServiceTally.h"

namespace game {

namespace {

// Must follow the CarJobType values, since one index picks both name and count: Spoiler is 3 and
// Mirror is 4, unlike their order in CarJobImageType.
constexpr std::array<const char*, CarServiceTally::JOB_TYPE_COUNT> JOB_TYPE_NAMES = {"Wheels", "Fuel", "Door",
                                                                                     "Spoiler", "Mirror"};

int WaitingCarCount(const engine::World& world) {
    int waiting = 0;
    for (const engine::SceneObject* root : world.RootObjects()) {
        // Cars that have finished their jobs but are still in the scene do not count.
        for (const CarController* car : root->GetAllInChildren<CarController>()) {
            if (car->HasJobsToDo()) {
                ++waiting;
            }
        }
    }
    return waiting;
}

}  // namespace

std::string CarSummary(engine::World& world) {
    const CarServiceTally& tally = CarServiceTally::Of(world);
    std::string summary = "cars waiting " + std::to_string(WaitingCarCount(world)) + ", cars served " +
                          std::to_string(tally.carsServed) + ", jobs completed";
    for (std::size_t i = 0; i < CarServiceTally::JOB_TYPE_COUNT; ++i) {
        summary += std::string(" ") + JOB_TYPE_NAMES[i] + " " + std::to_string(tally.jobsCompleted[i]);
    }
    return summary + ", gold earned " + std::to_string(tally.goldEarned);
}

}  // namespace game
