/*
 * Describes the service types to the type registry, pairing each enumerator and field with a text
 * name. The level loader is built on that registry, so these names are the link between level data
 * and C++ members, and changing one breaks data that still uses the old name. Types come before
 * the ones that hold them: OperationType before ValueCalculator, and UpgradeData before
 * UpgradeValueStorage. InteractableItemBase is registered as a record because its pure virtual
 * method means no object of it can be created.
 */
#include "game/services/RegisterServiceComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "game/services/GameStatType.h"
#include "game/services/GameStatsController.h"
#include "game/services/InteractableItemBase.h"
#include "game/services/Level.h"
#include "game/services/OperationType.h"
#include "game/services/UpgradeData.h"
#include "game/services/UpgradeValueStorage.h"
#include "game/services/ValueCalculator.h"
#include "game/services/VibrationController.h"

namespace game {

void RegisterServiceComponents(engine::types::TypeRegistry& registry) {
    // The pairs are written by hand, so a new enumerator has no name in the registry until it is
    // added here.
    registry.Enum<GameStatType>("GameStatType", {{"StackCapacity", GameStatType::StackCapacity},
                                                 {"HelperSpeed", GameStatType::HelperSpeed},
                                                 {"HelperStackCapacity", GameStatType::HelperStackCapacity}});
    registry.Enum<OperationType>("OperationType", {{"Addition", OperationType::Addition},
                                                   {"Subtraction", OperationType::Subtraction},
                                                   {"Multiplication", OperationType::Multiplication},
                                                   {"Division", OperationType::Division}});
    registry.Record<UpgradeData>("UpgradeData")
        .Field("data", &UpgradeData::data)
        .Field("price", &UpgradeData::price);
    registry.Record<UpgradeValueStorage>("UpgradeValueStorage")
        .Field("elements", &UpgradeValueStorage::elements);
    // Only the fixed parts of the formula are fields; b arrives with each call.
    registry.Record<ValueCalculator>("ValueCalculator")
        .Field("initialValue", &ValueCalculator::initialValue)
        .Field("a", &ValueCalculator::a)
        .Field("operationType", &ValueCalculator::operationType);
    registry.Component<VibrationController>("VibrationController");
    registry.Component<Level>("Level").Field("driverWaitPositions", &Level::driverWaitPositions);
    // The tables are bound as pointers to storages, not as copies. statsState has no entry,
    // because gold and levels come from the saved preferences.
    registry.Component<GameStatsController>("GameStatsController")
        .Field("stackCapacityUpgradeValueStorage", &GameStatsController::stackCapacityUpgradeValueStorage)
        .Field("helperSpeedUpgradeValueStorage", &GameStatsController::helperSpeedUpgradeValueStorage)
        .Field("helperStackCapacityUpgradeValueStorage",
               &GameStatsController::helperStackCapacityUpgradeValueStorage);
    // Helpers plan their trips by it; stands and tanks derive from it.
    registry.Record<InteractableItemBase>("InteractableItemBase");
}

}  // namespace game
