#pragma once

#include <cstdint>
#include <string>

namespace game {

// The kinds of work a car can ask for. The values are part of the level data and count completed
// jobs in the saved level progress.
enum class CarJobType : std::int32_t {
    Wheels = 0,
    Fuel = 1,
    Door = 2,
    Spoiler = 3,
    Mirror = 4,
};

// "Wheels", "Fuel", "Door", "Spoiler", "Mirror"; "job type N" for a value that is none of them.
std::string CarJobTypeName(CarJobType jobType);

}  // namespace game
