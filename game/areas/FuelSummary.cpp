#include "game/areas/FuelSummary.h"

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
    return "canisters poured " + std::to_string(canisters) + ", fuel units refuelled " +
           framework::NumberText::Format(units);
}

}  // namespace game
