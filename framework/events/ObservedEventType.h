#pragma once

#include <cstdint>

namespace framework {

// The events of the game's bus.
enum class ObservedEventType : std::int32_t {
    InputCommencing = 0,
    InputStarted = 1,
    InputStopped = 2,
    LevelInitialized = 3,
    StackItemCountChanged = 4,
    AreaUnlocked = 5,
    CarRepaired = 6,
    CarGenerated = 7,
    InputPanelToggled = 8,
    FuelJobToggled = 9,
};

}  // namespace framework
