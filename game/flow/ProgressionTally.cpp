/*
 * Takes a snapshot of the purchase areas and of the cars generated per slot from the active
 * controllers in the world. A missing controller is no error: it leaves its part of the tally at
 * zero.
 */
#include "game/flow/ProgressionTally.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "game/cars/CarSequenceController.h"
#include "game/flow/LevelProgressController.h"

namespace game {

namespace {

constexpr std::size_t STATION_SLOTS = 3;

}  // namespace

ProgressionTally ProgressionTally::Of(const engine::World& world) {
    ProgressionTally tally;
    if (const auto* progress = world.FindFirstActive<LevelProgressController>()) {
        // Each entry counts towards areaCount, even an empty reference; only unlocked ones are
        // named.
        for (std::size_t i = 0; i < progress->unlockableAreas.size(); ++i) {
            ++tally.areaCount;
            const auto& area = progress->unlockableAreas[i];
            if (area && area->IsUnlocked()) {
                const auto& object =
                    i < progress->unlockableAreasGO.size() ? progress->unlockableAreasGO[i] : nullptr;
                // The object list may be shorter or have gaps; entry 2 is then listed as "area 2".
                tally.areasBought.push_back(object ? object->Name() : "area " + std::to_string(i));
            }
        }
    }
    const auto* sequence = world.FindFirstActive<CarSequenceController>();
    // Two trajectories still give 3 entries, five give 5.
    const std::size_t slots =
        std::max(STATION_SLOTS, sequence != nullptr ? sequence->carEntranceTrajectories.size() : 0);
    for (std::size_t slot = 0; slot < slots; ++slot) {
        tally.carsGeneratedPerSlot.push_back(
            sequence != nullptr ? sequence->GeneratedCarCount(static_cast<int>(slot)) : 0);
    }
    return tally;
}

}  // namespace game
