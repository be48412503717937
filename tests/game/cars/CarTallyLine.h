#pragma once

#include <string>

#include "engine/scene/World.h"
#include "game/cars/CarJobType.h"
#include "game/cars/CarServiceTally.h"

namespace game::test {

// The cars' tallies of a world on one line, to compare in one expectation: "cars waiting W, cars
// served S, jobs completed Wheels A Fuel B Door C Spoiler D Mirror E, gold earned G".
inline std::string CarTallyLine(engine::World& world) {
    const CarServiceTally& tally = CarServiceTally::Of(world);
    std::string line = "cars waiting " + std::to_string(CarServiceTally::CarsWaiting(world)) +
                       ", cars served " + std::to_string(tally.carsServed) + ", jobs completed";
    for (std::size_t i = 0; i < CarServiceTally::JOB_TYPE_COUNT; ++i) {
        line +=
            " " + CarJobTypeName(static_cast<CarJobType>(i)) + " " + std::to_string(tally.jobsCompleted[i]);
    }
    return line + ", gold earned " + std::to_string(tally.goldEarned);
}

}  // namespace game::test
