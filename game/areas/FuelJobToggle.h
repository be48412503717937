#pragma once

#include <any>

namespace game {

// How the hose's pieces count waiting refuel jobs from the bus: "FuelJobToggled" carries true when a
// car starts waiting for fuel and false when its refuel is done. A payload that is not a bool counts
// for nothing.
class FuelJobToggle {
public:
    FuelJobToggle() = delete;

    static int Count(int pendingCount, const std::any& payload);
};

}  // namespace game
