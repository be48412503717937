/*
 * Enters the flow components and one plain record into the type registry, each under a string
 * name, and ties further string names to pointers to their public members. Members that are left
 * out here, such as the tutorial's progress flags, are not bound to a name by this function. The
 * compiler checks the member pointers but not the strings, so renaming a member leaves its
 * registered name as it was.
 */
#include "game/flow/RegisterFlowComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "game/flow/GameSequenceController.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelEventTracker.h"
#include "game/flow/LevelProgressController.h"
#include "game/flow/LevelTutorialController.h"
#include "game/flow/ReplacedObjectData.h"

namespace game {

namespace {

// Shorthand for the range argument; of the fields below, only debugLevelIterations is given it.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

}  // namespace

void RegisterFlowComponents(engine::types::TypeRegistry& registry) {
    // Registered by name alone, with no fields.
    registry.Component<GameSequenceController>("GameSequenceController");
    // alwaysCreatedIndex is registered without a range, unlike debugLevelIterations, so this call
    // puts no lower limit on it.
    registry.Component<LevelController>("LevelController")
        .Field("levelTemplates", &LevelController::levelTemplates)
        .Field("loopedLevelTemplates", &LevelController::loopedLevelTemplates)
        .Field("alwaysCreatedIndex", &LevelController::alwaysCreatedIndex)
        .Field("debugLevelIterations", &LevelController::debugLevelIterations, NON_NEGATIVE);
    // Only the list of objects is bound. The parallel unlockableAreas list, which ProgressionTally
    // reads by the same index, gets no name here.
    registry.Component<LevelProgressController>("LevelProgressController")
        .Field("unlockableAreasGO", &LevelProgressController::unlockableAreasGO);
    // The progression script, which names the cars' job types.
    registry.Record<ReplacedObjectData>("ReplacedObjectData")
        .Field("disabledObjects", &ReplacedObjectData::disabledObjects)
        .Field("enabledObjects", &ReplacedObjectData::enabledObjects);
    // Several names differ only by their ending, such as wheelStand and wheelStandArea, and are
    // separate members. A swapped pair of the same type would still compile, so check string and
    // pointer together when adding a line.
    registry.Component<LevelEventTracker>("LevelEventTracker")
        .Field("carEntrancePreview", &LevelEventTracker::carEntrancePreview)
        .Field("wheelSupplyPreview", &LevelEventTracker::wheelSupplyPreview)
        .Field("fuelSupplyPreview", &LevelEventTracker::fuelSupplyPreview)
        .Field("partsRoomPreview", &LevelEventTracker::partsRoomPreview)
        .Field("wheelStandArea", &LevelEventTracker::wheelStandArea)
        .Field("fuelTankArea", &LevelEventTracker::fuelTankArea)
        .Field("carSlotOneArea", &LevelEventTracker::carSlotOneArea)
        .Field("doorStandArea", &LevelEventTracker::doorStandArea)
        .Field("spoilerStandArea", &LevelEventTracker::spoilerStandArea)
        .Field("mirrorStandArea", &LevelEventTracker::mirrorStandArea)
        .Field("wheelHelperArea", &LevelEventTracker::wheelHelperArea)
        .Field("fuelHelperArea", &LevelEventTracker::fuelHelperArea)
        .Field("carSlotTwoArea", &LevelEventTracker::carSlotTwoArea)
        .Field("fuelAreaBlockData", &LevelEventTracker::fuelAreaBlockData)
        .Field("fuelSupplyArea", &LevelEventTracker::fuelSupplyArea)
        .Field("wheelStand", &LevelEventTracker::wheelStand)
        .Field("wheelSupplyArea", &LevelEventTracker::wheelSupplyArea)
        .Field("mirrorArea", &LevelEventTracker::mirrorArea)
        .Field("spoilerArea", &LevelEventTracker::spoilerArea)
        .Field("doorArea", &LevelEventTracker::doorArea)
        .Field("alwaysUseSpecificCarJob", &LevelEventTracker::alwaysUseSpecificCarJob)
        .Field("specificCarJob", &LevelEventTracker::specificCarJob);
    // The player, progress and event tracker references are absent because OnCreate looks them up
    // itself. The name wheelStand also occurs in LevelEventTracker; each registration binds the
    // member of its own class.
    registry.Component<LevelTutorialController>("LevelTutorialController")
        .Field("removeWheelAreas", &LevelTutorialController::removeWheelAreas)
        .Field("installWheelAreas", &LevelTutorialController::installWheelAreas)
        .Field("wheelStand", &LevelTutorialController::wheelStand)
        .Field("fuelTank", &LevelTutorialController::fuelTank)
        .Field("dumpsterArrowTarget", &LevelTutorialController::dumpsterArrowTarget)
        .Field("wheelSupplyArrowTarget", &LevelTutorialController::wheelSupplyArrowTarget)
        .Field("carArrowTarget", &LevelTutorialController::carArrowTarget)
        .Field("wheelStandTarget", &LevelTutorialController::wheelStandTarget)
        .Field("fuelTankTarget", &LevelTutorialController::fuelTankTarget)
        .Field("fuelTankHoseTarget", &LevelTutorialController::fuelTankHoseTarget)
        .Field("fuelJobTarget", &LevelTutorialController::fuelJobTarget);
}

}  // namespace game
