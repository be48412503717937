/*
 * Maps each job type to a fixed word; a value outside the enum falls through the switch, so 7
 * gives "job type 7".
 */
#include "game/cars/CarJobType.h"

namespace game {

std::string CarJobTypeName(CarJobType jobType) {
    switch (jobType) {
        case CarJobType::Wheels:
            return "Wheels";
        case CarJobType::Fuel:
            return "Fuel";
        case CarJobType::Door:
            return "Door";
        case CarJobType::Spoiler:
            return "Spoiler";
        case CarJobType::Mirror:
            return "Mirror";
    }
    return "job type " + std::to_string(static_cast<int>(jobType));
}

}  // namespace game
