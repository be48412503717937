/*
 * Builds the list of what a level sells by looking into a running world: areas come from the list
 * of the active progress controller, upgrades from the price tables of the active stats
 * controller. Either controller may be absent, and its half of the plan then stays empty.
 */
#include "app/balance/LevelPlan.h"

#include <utility>

#include "engine/scene/World.h"
#include "game/areas/PurchaseArea.h"
#include "game/flow/LevelProgressController.h"
#include "game/services/GameStatsController.h"

namespace app {

LevelPlan LevelPlan::Of(engine::World& world) {
    LevelPlan plan;
    if (const auto* progress = world.FindFirstActive<game::LevelProgressController>()) {
        for (std::size_t i = 0; i < progress->unlockableAreasGO.size(); ++i) {
            const engine::SceneObject* area = progress->unlockableAreasGO[i].Get();
            // A skipped entry still uses up its index, so with entry 1 empty the plan holds
            // indices 0 and 2.
            if (area == nullptr) {
                continue;
            }
            const auto* purchase = area->GetInChildren<game::PurchaseArea>(true);
            plan.areas.push_back(
                {static_cast<int>(i), area->Name(), purchase != nullptr ? purchase->areaPrice : 0});
        }
    }
    if (const auto* stats = world.FindFirstActive<game::GameStatsController>()) {
        const std::pair<game::GameStatType, const game::UpgradeValueStorage*> tables[] = {
            {game::GameStatType::StackCapacity, &stats->CurrentStackCapacityUpgradeValueStorage()},
            {game::GameStatType::HelperSpeed, &stats->CurrentHelperSpeedUpgradeValueStorage()},
            {game::GameStatType::HelperStackCapacity,
             &stats->CurrentHelperStackCapacityUpgradeValueStorage()}};
        for (const auto& [stat, table] : tables) {
            // The price in a row buys the level after it, so the last row sells nothing: 4 rows
            // give levels 2, 3 and 4.
            for (int row = 0; row + 1 < table->ElementCount(); ++row) {
                plan.upgrades.push_back({std::string(game::GameStatTypeName(stat)), row + 2,
                                         static_cast<int>(table->GetValue(row).price)});
            }
        }
    }
    return plan;
}

}  // namespace app
