#pragma once

namespace engine {
class World;
}

namespace game {

// What every stack in a world has done so far, for the headless run's summary.
struct StackTally {
    int pickedUp = 0;
    int putDown = 0;
    int thrownAway = 0;

    // Sums the stacks of every object in the scene, active or not.
    static StackTally Of(const engine::World& world);
};

}  // namespace game
