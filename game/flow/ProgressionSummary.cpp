/*
 * Builds a one-line progress text from two independent lookups, the purchase areas and the car
 * sequence. If either controller is not found, its numbers read as 0 and the text keeps its shape.
 */
#include "game/flow/ProgressionSummary.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/cars/CarSequenceController.h"
#include "game/flow/LevelProgressController.h"

namespace game {

namespace {

// Slot 0 and the two extra slots, also when a level has fewer paths.
constexpr std::size_t STATION_SLOTS = 3;

}  // namespace

std::string ProgressionSummary(const engine::World& world) {
    int bought = 0;
    int areas = 0;
    if (const auto* progress = world.FindFirstActive<LevelProgressController>()) {
        for (const auto& area : progress->unlockableAreas) {
            ++areas;
            // An empty reference still counts towards the total but never as bought.
            bought += area && area->IsUnlocked() ? 1 : 0;
        }
    }
    std::string perSlot;
    const auto* sequence = world.FindFirstActive<CarSequenceController>();
    // A level with 2 paths still prints 3 slots, one with 5 prints 5, and without a sequence the
    // result is "0/0/0".
    const std::size_t slots =
        std::max(STATION_SLOTS, sequence != nullptr ? sequence->carEntranceTrajectories.size() : 0);
    for (std::size_t slot = 0; slot < slots; ++slot) {
        const int generated = sequence != nullptr ? sequence->GeneratedCarCount(static_cast<int>(slot)) : 0;
        if (slot > 0) {
            perSlot += '/';
        }
        perSlot += std::to_string(generated);
    }
    return "areas bought " + std::to_string(bought) + " of " + std::to_string(areas) +
           ", cars generated per slot " + perSlot;
}

}  // namespace game
