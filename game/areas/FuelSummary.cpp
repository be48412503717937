#include "game/areas/FuelSummary.h"

#include <cmath>

#include "engine/scene/World.h"
#include "framework/parsing/NumberText.h"
#include "game/areas/FuelTank.h"

namespace game {

std::string FuelSummary(const engine::World& world) {
    int canisters = 0;
    float units = 0;
    for (const engine::SceneObject* root : world.RootObjects()) {
        for (const FuelTank* tank : root->GetAllInChildren<FuelTank>()) {
            canisters += tank->CanistersPoured();
            units += tank->UnitsDrained();
        }
    }
    // Refuels give out fuel in small steps whose float sum trails rounding digits: shown to the hundredth.
    return "canisters poured " + std::to_string(canisters) + ", fuel units refuelled " +
           framework::NumberText::Format(std::round(units * 100) / 100);
}

}  // namespace game
