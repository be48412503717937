#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace game {

// The progression of a running game, for the headless run's summary: the level's purchase areas and
// which are bought, and the cars each slot has received (the tutorial car included).
struct ProgressionTally {
    // The object names of the bought areas, in the level's order.
    std::vector<std::string> areasBought;
    int areaCount = 0;
    // Slot 0 and the two extra slots at least, also when a level has fewer paths.
    std::vector<int> carsGeneratedPerSlot;

    // Reads the scene without creating anything.
    static ProgressionTally Of(const engine::World& world);
};

}  // namespace game
