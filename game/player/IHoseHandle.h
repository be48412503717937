#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class SceneNode;
}

namespace game {

class FuelTank;

// What the player's hose holder needs of the hose's nozzle: the tank it draws from and how it is
// placed when taken and given back.
class IHoseHandle {
public:
    virtual ~IHoseHandle() = default;

    virtual engine::Ref<FuelTank> LinkedTank() const = 0;
    // Re-parents the nozzle under `target`, keeping its world placement; stops a flight back.
    virtual void SetParent(engine::SceneNode& target) = 0;
    // Flies the nozzle into the hand it was parented under.
    virtual void MoveToPlayer() = 0;
    // Re-parents the nozzle under its resting parent; stops a flight to the hand.
    virtual void ResetParent() = 0;
    // Flies the nozzle back to its resting place.
    virtual void MoveToInitialPosition() = 0;
};

}  // namespace game
