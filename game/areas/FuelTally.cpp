/*
 * Searches the hierarchy under each root object for fuel tanks and adds up their run counters;
 * with no tanks both totals stay zero.
 */
#include "game/areas/FuelTally.h"

#include "engine/scene/World.h"
#include "game/areas/FuelTank.h"

namespace game {

FuelTally FuelTally::Of(const engine::World& world) {
    FuelTally tally;
    for (const engine::SceneObject* root : world.RootObjects()) {
        for (const FuelTank* tank : root->GetAllInChildren<FuelTank>()) {
            tally.canistersPoured += tank->CanistersPoured();
            tally.unitsRefuelled += tank->UnitsDrained();
        }
    }
    return tally;
}

}  // namespace game
