#pragma once

#include <utility>
#include <vector>

#include "game/cars/CarJobType.h"

namespace game {

// Payload of the bus event CarRepaired: the job types of the car whose jobs are all done.
struct CarRepairedData {
    explicit CarRepairedData(std::vector<CarJobType> completedJobTypes)
        : completedJobTypes(std::move(completedJobTypes)) {}

    std::vector<CarJobType> completedJobTypes;
};

}  // namespace game
