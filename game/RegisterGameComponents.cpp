#include "game/RegisterGameComponents.h"

#include "engine/types/TypeRegistry.h"
#include "game/flow/GameSequenceController.h"
#include "game/flow/GameStatType.h"
#include "game/flow/GameStatsController.h"
#include "game/flow/Level.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelProgressController.h"
#include "game/flow/OperationType.h"
#include "game/flow/UpgradeData.h"
#include "game/flow/UpgradeValueStorage.h"
#include "game/flow/ValueCalculator.h"
#include "game/flow/VibrationController.h"

namespace game {

namespace {

void RegisterFlowComponents(engine::types::TypeRegistry& registry) {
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
    registry.Record<ValueCalculator>("ValueCalculator")
        .Field("initialValue", &ValueCalculator::initialValue)
        .Field("a", &ValueCalculator::a)
        .Field("operationType", &ValueCalculator::operationType);

    registry.Component<GameSequenceController>("GameSequenceController");
    registry.Component<VibrationController>("VibrationController");
    registry.Component<LevelController>("LevelController")
        .Field("levelTemplates", &LevelController::levelTemplates)
        .Field("loopedLevelTemplates", &LevelController::loopedLevelTemplates)
        .Field("alwaysCreatedIndex", &LevelController::alwaysCreatedIndex)
        .Field("debugLevelIterations", &LevelController::debugLevelIterations);
    registry.Component<Level>("Level").Field("driverWaitPositions", &Level::driverWaitPositions);
    registry.Component<GameStatsController>("GameStatsController")
        .Field("stackCapacityUpgradeValueStorage", &GameStatsController::stackCapacityUpgradeValueStorage)
        .Field("helperSpeedUpgradeValueStorage", &GameStatsController::helperSpeedUpgradeValueStorage)
        .Field("helperStackCapacityUpgradeValueStorage",
               &GameStatsController::helperStackCapacityUpgradeValueStorage);
    registry.Component<LevelProgressController>("LevelProgressController")
        .Field("unlockableAreasGO", &LevelProgressController::unlockableAreasGO);
}

}  // namespace

void RegisterGameComponents(engine::types::TypeRegistry& registry) {
    RegisterFlowComponents(registry);
}

}  // namespace game
