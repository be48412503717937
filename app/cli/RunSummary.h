#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/areas/FuelTally.h"
#include "game/cars/CarServiceTally.h"
#include "game/flow/ProgressionTally.h"
#include "game/player/StackTally.h"

namespace engine {
class World;
}

namespace app {

class GoldLedger;

// What a headless run did, read from the world before it shuts down: a short block a person reads
// (one fact a line) or the same as one JSON object for scripts.
struct RunSummary {
    std::uint64_t frames = 0;
    double seconds = 0;
    std::uint64_t seed = 0;
    std::filesystem::path savePath;

    int gold = 0;
    int goldSpentOnAreas = 0;
    int goldSpentOnUpgrades = 0;
    // Stack capacity, helper speed, helper stack capacity, as the upgrade panel shows them (1 before
    // the first upgrade).
    std::array<int, 3> upgradeLevels{};
    int level = 0;
    game::CarServiceTally cars;
    int carsWaiting = 0;
    int jobsOnCarsNotRepaired = 0;
    game::StackTally items;
    game::FuelTally fuel;
    game::ProgressionTally progression;

    static RunSummary Of(engine::World& world, const GoldLedger& ledger, std::uint64_t seed,
                         const std::filesystem::path& savePath);

    // "sim: F frames, S s simulated, seed N, saved to PATH" and a line per fact.
    std::string Text() const;
    // The same facts as one JSON object on one line.
    std::string Json() const;
};

}  // namespace app
