#pragma once

#include <utility>
#include <vector>

namespace game {
enum class CarJobType : int;
}

namespace framework {

// Payload of CarRepaired: the job types of the car whose jobs are all done.
struct CarRepairedData {
    explicit CarRepairedData(std::vector<game::CarJobType> completedJobTypes)
        : completedJobTypes(std::move(completedJobTypes)) {}

    std::vector<game::CarJobType> completedJobTypes;
};

}  // namespace framework
