/*
 * Builds the one-line game state text from the active stats and level controllers, or a text
 * naming the missing one.
 */
#include "game/flow/SimSummary.h"

#include "engine/scene/World.h"
#include "game/flow/LevelController.h"
#include "game/services/GameStatsController.h"

namespace game {

std::string SimSummary(const engine::World& world) {
    const auto* stats = world.FindFirstActive<GameStatsController>();
    const auto* levels = world.FindFirstActive<LevelController>();
    // Both are needed for the line; if both are missing, the stats controller is the one named.
    if (stats == nullptr || levels == nullptr) {
        return stats == nullptr ? "no GameStatsController in the scene" : "no LevelController in the scene";
    }
    // With 120 gold the text starts "gold 120, stack capacity level ".
    return "gold " + std::to_string(stats->statsState.goldCount) + ", stack capacity level " +
           std::to_string(stats->GetStatLevel(GameStatType::StackCapacity)) + ", helper speed level " +
           std::to_string(stats->GetStatLevel(GameStatType::HelperSpeed)) + ", helper stack capacity level " +
           std::to_string(stats->GetStatLevel(GameStatType::HelperStackCapacity)) + ", level " +
           std::to_string(levels->CurrentLevelIndexRaw());
}

}  // namespace game
