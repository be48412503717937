#pragma once

namespace engine {
class World;
}

namespace game {

// The fuel the run has moved so far, summed over the scene's fuel tanks, for the headless run's summary.
struct FuelTally {
    int canistersPoured = 0;
    // What the tanks gave out to cars.
    float unitsRefuelled = 0;

    static FuelTally Of(const engine::World& world);
};

}  // namespace game
