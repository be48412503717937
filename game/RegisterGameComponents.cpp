/*
 * Tells the level type registry which game types exist, under which names, and which of their
 * members are data. RegisterGameComponents is the entry point and calls one helper per part of the
 * game; the helpers share only the registry passed to them. Enums are given as pairs of name and
 * value, records and components as chains of Field, Inherits and Method calls. A base is
 * registered before the types that inherit it, which fixes the order of lines inside a helper and,
 * for the fuel tank, the order of two helpers. Renaming a C++ member does not change its
 * registered string.
 */
#include "game/RegisterGameComponents.h"

#include <string>
#include <utility>

#include "engine/level/types/TypeRegistry.h"
#include "game/areas/DepositItemArea.h"
#include "game/areas/DumpsterArea.h"
#include "game/areas/FillFuelTankArea.h"
#include "game/areas/FuelTank.h"
#include "game/areas/HoseHandle.h"
#include "game/areas/HosePickupArea.h"
#include "game/areas/HoseReleaseArea.h"
#include "game/areas/InstallCarPartArea.h"
#include "game/areas/PurchaseArea.h"
#include "game/areas/RefuelArea.h"
#include "game/areas/RegenerativeItemGrabArea.h"
#include "game/areas/RemoveCarPartArea.h"
#include "game/areas/SimpleItemGrabArea.h"
#include "game/areas/StackItemStand.h"
#include "game/cars/CarChangeJobController.h"
#include "game/cars/CarController.h"
#include "game/cars/CarJobControllerBase.h"
#include "game/cars/CarJobImageType.h"
#include "game/cars/CarJobReward.h"
#include "game/cars/CarJobType.h"
#include "game/cars/CarRefuelJobController.h"
#include "game/cars/CarSequenceController.h"
#include "game/cars/CarTrackBackgroundController.h"
#include "game/cars/CarTrajectory.h"
#include "game/cars/ChangedCarPart.h"
#include "game/cars/DriverController.h"
#include "game/cars/TrackTrajectory.h"
#include "game/cars/WheelRotationController.h"
#include "game/flow/GameSequenceController.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelEventTracker.h"
#include "game/flow/LevelProgressController.h"
#include "game/flow/LevelTutorialController.h"
#include "game/flow/ReplacedObjectData.h"
#include "game/player/AnimationControllerBase.h"
#include "game/player/FSMAgent.h"
#include "game/player/HelperAnimationController.h"
#include "game/player/HelperStackController.h"
#include "game/player/PlayerAnimationController.h"
#include "game/player/PlayerHoseController.h"
#include "game/player/PlayerMovementController.h"
#include "game/player/PlayerStackController.h"
#include "game/player/PlayerState.h"
#include "game/player/PlayerStateController.h"
#include "game/player/StackItem.h"
#include "game/player/StackItemType.h"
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

namespace {

// Passed as the third argument of Field for durations, speeds and amounts that may not go below
// zero; 0 itself stays in range. A field registered without it states no range here, which is how
// prices, indices and offsets are registered.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

void RegisterFlowComponents(engine::types::TypeRegistry& registry) {
    // The enum lists are written by hand. An enumerator added to the enum gets no name from this
    // call until a pair for it is added, and a pair whose name and value disagree still compiles.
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
    // There is no NamedBy call, unlike for the element storages of the framework, so this
    // registration ties no name member to the storage.
    registry.Record<UpgradeValueStorage>("UpgradeValueStorage")
        .Field("elements", &UpgradeValueStorage::elements);
    registry.Record<ValueCalculator>("ValueCalculator")
        .Field("initialValue", &ValueCalculator::initialValue)
        .Field("a", &ValueCalculator::a)
        .Field("operationType", &ValueCalculator::operationType);

    // These two have no fields: the registration gives them a type name and nothing to author.
    registry.Component<GameSequenceController>("GameSequenceController");
    registry.Component<VibrationController>("VibrationController");
    // Only the iteration count carries a range. alwaysCreatedIndex is registered without one, so
    // which values are valid is a matter for LevelController.
    registry.Component<LevelController>("LevelController")
        .Field("levelTemplates", &LevelController::levelTemplates)
        .Field("loopedLevelTemplates", &LevelController::loopedLevelTemplates)
        .Field("alwaysCreatedIndex", &LevelController::alwaysCreatedIndex)
        .Field("debugLevelIterations", &LevelController::debugLevelIterations, NON_NEGATIVE);
    registry.Component<Level>("Level").Field("driverWaitPositions", &Level::driverWaitPositions);
    // There is one upgrade storage for each GameStatType name above, in the same order: stack
    // capacity, helper speed, helper stack capacity. A further stat with a storage of its own
    // needs both a pair in the enum list and a field here.
    registry.Component<GameStatsController>("GameStatsController")
        .Field("stackCapacityUpgradeValueStorage", &GameStatsController::stackCapacityUpgradeValueStorage)
        .Field("helperSpeedUpgradeValueStorage", &GameStatsController::helperSpeedUpgradeValueStorage)
        .Field("helperStackCapacityUpgradeValueStorage",
               &GameStatsController::helperStackCapacityUpgradeValueStorage);
    registry.Component<LevelProgressController>("LevelProgressController")
        .Field("unlockableAreasGO", &LevelProgressController::unlockableAreasGO);
}

void RegisterCarComponents(engine::types::TypeRegistry& registry) {
    // The five job fields of CarController below follow these five names in the same order, with
    // refuelJob standing beside Fuel.
    registry.Enum<CarJobType>("CarJobType", {{"Wheels", CarJobType::Wheels},
                                             {"Fuel", CarJobType::Fuel},
                                             {"Door", CarJobType::Door},
                                             {"Spoiler", CarJobType::Spoiler},
                                             {"Mirror", CarJobType::Mirror}});
    // Keep this ahead of the two job controllers: they take the activity count from it through
    // Inherits instead of listing the field again.
    registry.Record<CarJobControllerBase>("CarJobControllerBase")
        .Field("targetCompletedActivityCount", &CarJobControllerBase::targetCompletedActivityCount,
               NON_NEGATIVE);
    // Each changed part has a picture pair, such as DoorOld and DoorNew, while fuel has a single
    // picture. That gives nine names: four parts times two, plus one.
    registry.Enum<CarJobImageType>("CarJobImageType", {{"WheelOld", CarJobImageType::WheelOld},
                                                       {"WheelNew", CarJobImageType::WheelNew},
                                                       {"Fuel", CarJobImageType::Fuel},
                                                       {"DoorOld", CarJobImageType::DoorOld},
                                                       {"DoorNew", CarJobImageType::DoorNew},
                                                       {"MirrorOld", CarJobImageType::MirrorOld},
                                                       {"MirrorNew", CarJobImageType::MirrorNew},
                                                       {"SpoilerOld", CarJobImageType::SpoilerOld},
                                                       {"SpoilerNew", CarJobImageType::SpoilerNew}});
    registry.Record<ChangedCarPart>("ChangedCarPart")
        .Field("originalPart", &ChangedCarPart::originalPart)
        .Field("damagedPart", &ChangedCarPart::damagedPart);
    // The areas, the parts and both picture types are fields, so this registration ties the
    // controller to no single kind of part, although `installWheelAreas` speaks of wheels.
    registry.Component<CarChangeJobController>("CarChangeJobController")
        .Inherits<CarJobControllerBase>()
        .Field("removePartAreas", &CarChangeJobController::removePartAreas)
        .Field("installWheelAreas", &CarChangeJobController::installWheelAreas)
        .Field("changedParts", &CarChangeJobController::changedParts)
        .Field("removeJobPictureType", &CarChangeJobController::removeJobPictureType)
        .Field("installJobPictureType", &CarChangeJobController::installJobPictureType);
    // Beside the inherited activity count it takes only its area; unlike the change job it has no
    // picture types to author.
    registry.Component<CarRefuelJobController>("CarRefuelJobController")
        .Inherits<CarJobControllerBase>()
        .Field("refuelArea", &CarRefuelJobController::refuelArea);
    // OnRewardPaid goes in through Field, as OnAreaPurchased does for PurchaseArea: their names
    // read like functions, but both are registered as data. Member functions go through Method.
    registry.Component<CarJobReward>("CarJobReward")
        .Field("tempReward", &CarJobReward::tempReward)
        .Field("OnRewardPaid", &CarJobReward::OnRewardPaid);
    registry.Component<CarController>("CarController")
        .Field("wheelJob", &CarController::wheelJob)
        .Field("refuelJob", &CarController::refuelJob)
        .Field("doorJob", &CarController::doorJob)
        .Field("spoilerJob", &CarController::spoilerJob)
        .Field("mirrorJob", &CarController::mirrorJob)
        .Field("driverDoorPivot", &CarController::driverDoorPivot)
        .Field("driverController", &CarController::driverController);
    registry.Component<DriverController>("DriverController")
        .Field("driverExitPoint", &DriverController::driverExitPoint)
        .Field("enterCarOffset", &DriverController::enterCarOffset);
    // This record is distinct from TrackTrajectory of the background traffic. The list is called
    // `trajectoryWaypoints` here and `waypoints` there, so the field names of one do not fit the
    // other.
    registry.Record<CarTrajectory>("CarTrajectory")
        .Field("trajectoryWaypoints", &CarTrajectory::trajectoryWaypoints);
    // The delay and the two transition durations carry the range one by one, and 0 is allowed for
    // each. GenerateCarAtIndex and RegisterPartsCar are registered by name as member functions;
    // with DisablePurchaseTarget of PurchaseArea they are the only ones in this file. A lack of
    // C++ callers therefore does not prove that one of them is unused.
    registry.Component<CarSequenceController>("CarSequenceController")
        .Field("carPathOrigin", &CarSequenceController::carPathOrigin)
        .Field("initialTrajectory", &CarSequenceController::initialTrajectory)
        .Field("carEntranceTrajectories", &CarSequenceController::carEntranceTrajectories)
        .Field("carFinishTrajectories", &CarSequenceController::carFinishTrajectories)
        .Field("carEntranceDelay", &CarSequenceController::carEntranceDelay, NON_NEGATIVE)
        .Field("carEntranceTransitionDuration", &CarSequenceController::carEntranceTransitionDuration,
               NON_NEGATIVE)
        .Field("carExitTransitionDuration", &CarSequenceController::carExitTransitionDuration, NON_NEGATIVE)
        .Field("generatedCarTargetRotation", &CarSequenceController::generatedCarTargetRotation)
        .Field("tutorialCar", &CarSequenceController::tutorialCar)
        .Field("partsCar", &CarSequenceController::partsCar)
        .Field("carTemplateStorage", &CarSequenceController::carTemplateStorage)
        .Method("GenerateCarAtIndex", &CarSequenceController::GenerateCarAtIndex)
        .Method("RegisterPartsCar", &CarSequenceController::RegisterPartsCar);
}

// The progression script, which names the cars' job types.
void RegisterProgressionComponents(engine::types::TypeRegistry& registry) {
    registry.Record<ReplacedObjectData>("ReplacedObjectData")
        .Field("disabledObjects", &ReplacedObjectData::disabledObjects)
        .Field("enabledObjects", &ReplacedObjectData::enabledObjects);
    // Several names differ by one word, such as wheelStand and wheelStandArea, or doorArea and
    // doorStandArea. Each string has to sit beside the pointer of the same name: where two members
    // have the same type, a swapped pair still compiles and ties each name to the other member.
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
    // `wheelStand` is also a field name of LevelEventTracker, and `installWheelAreas` one of
    // CarChangeJobController. A field name belongs to the type whose chain it is in, so these are
    // separate entries, and changing one does not change its namesake.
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

void RegisterPlayerComponents(engine::types::TypeRegistry& registry) {
    // Wheel, spoiler, mirror and door come as old and new, and the canister stands alone. The word
    // order is the reverse of CarJobImageType, OldWheel here against WheelOld there, so names
    // cannot be carried over from one enum to the other.
    registry.Enum<StackItemType>("StackItemType", {{"OldWheel", StackItemType::OldWheel},
                                                   {"NewWheel", StackItemType::NewWheel},
                                                   {"FuelCanister", StackItemType::FuelCanister},
                                                   {"OldSpoiler", StackItemType::OldSpoiler},
                                                   {"NewSpoiler", StackItemType::NewSpoiler},
                                                   {"OldMirror", StackItemType::OldMirror},
                                                   {"NewMirror", StackItemType::NewMirror},
                                                   {"OldDoor", StackItemType::OldDoor},
                                                   {"NewDoor", StackItemType::NewDoor}});
    registry.Enum<PlayerState>("PlayerState", {{"Idle", PlayerState::Idle},
                                               {"HoldsItems", PlayerState::HoldsItems},
                                               {"HoldsHose", PlayerState::HoldsHose}});
    // Scale and stack space each come as a flag with a value, and the two are separate fields:
    // authoring stackScaleValue does not by itself set forceScale. stackRotationValue has no flag
    // beside it.
    registry.Component<StackItem>("StackItem")
        .Field("stackItemType", &StackItem::stackItemType)
        .Field("stackRotationValue", &StackItem::stackRotationValue)
        .Field("forceScale", &StackItem::forceScale)
        .Field("stackScaleValue", &StackItem::stackScaleValue)
        .Field("forceStackSpace", &StackItem::forceStackSpace)
        .Field("stackSpaceValue", &StackItem::stackSpaceValue);
    // Abstract bases register as records, so that fields may refer to any of their kinds.
    registry.Record<StackControllerBase>("StackControllerBase")
        .Field("stackOrigin", &StackControllerBase::stackOrigin)
        .Field("stackItemGap", &StackControllerBase::stackItemGap)
        .Field("itemGrabDuration", &StackControllerBase::itemGrabDuration, NON_NEGATIVE)
        .Field("isCausingVibration", &StackControllerBase::isCausingVibration);
    // Adds two fields to the four of StackControllerBase, six in all. The helper's controller
    // after it adds none and has just the four.
    registry.Component<PlayerStackController>("PlayerStackController")
        .Inherits<StackControllerBase>()
        .Field("cashBlockOrigin", &PlayerStackController::cashBlockOrigin)
        .Field("maxCapacityPopup", &PlayerStackController::maxCapacityPopup);
    registry.Component<HelperStackController>("HelperStackController").Inherits<StackControllerBase>();
    // movementSpeed may be 0 but not negative, while rotationCorrection is registered without a
    // range.
    registry.Component<PlayerMovementController>("PlayerMovementController")
        .Field("movementSpeed", &PlayerMovementController::movementSpeed, NON_NEGATIVE)
        .Field("rotationCorrection", &PlayerMovementController::rotationCorrection);
    // There are no fields, so the player's state is not authored on this component even though
    // PlayerState is a registered enum.
    registry.Component<PlayerStateController>("PlayerStateController");
    registry.Component<PlayerHoseController>("PlayerHoseController")
        .Field("hoseTarget", &PlayerHoseController::hoseTarget);
    // Another base registered as a record. It lists the two hand targets once, so the controllers
    // that inherit it list only what is their own: a threshold for the player, nothing for the
    // helper.
    registry.Record<AnimationControllerBase>("AnimationControllerBase")
        .Field("ikRightHandTarget", &AnimationControllerBase::ikRightHandTarget)
        .Field("ikLeftHandTarget", &AnimationControllerBase::ikLeftHandTarget);
    registry.Component<PlayerAnimationController>("PlayerAnimationController")
        .Inherits<AnimationControllerBase>()
        .Field("moveAnimationInputThreshold", &PlayerAnimationController::moveAnimationInputThreshold,
               NON_NEGATIVE);
    registry.Component<HelperAnimationController>("HelperAnimationController")
        .Inherits<AnimationControllerBase>();
}

// An area component with the fields every area shares.
template <class Area>
engine::types::StructRegistration<Area> AreaComponent(engine::types::TypeRegistry& registry,
                                                      std::string name) {
    // `name` is moved from here and must not be read afterwards.
    auto area = registry.Component<Area>(std::move(name));
    // The pointers are taken through the concrete type, so an Area has to expose both members
    // publicly, itself or through a public base. There is no Inherits call: the two fields are
    // registered anew for each area type, and this helper tells the registry of no common area
    // base.
    area.Field("isTrigger", &Area::isTrigger).Field("isInteractable", &Area::isInteractable);
    // Returning the registration lets the caller chain the area's own fields after the shared
    // ones.
    return area;
}

// Builds on AreaComponent and adds the two fields the grab areas share. RegenerativeItemGrabArea,
// for example, ends up with eight: two from AreaComponent, two from here and four of its own.
template <class Area>
engine::types::StructRegistration<Area> GrabAreaComponent(engine::types::TypeRegistry& registry,
                                                          std::string name) {
    auto area = AreaComponent<Area>(registry, std::move(name));
    area.Field("itemGrabInterval", &Area::itemGrabInterval, NON_NEGATIVE)
        .Field("linkedItemStand", &Area::linkedItemStand);
    return area;
}

void RegisterAreaComponents(engine::types::TypeRegistry& registry) {
    // The record has no fields but is still needed: StackItemStand below and FuelTank in
    // RegisterFuelComponents both name it as their base.
    registry.Record<InteractableItemBase>("InteractableItemBase");
    registry.Component<StackItemStand>("StackItemStand")
        .Inherits<InteractableItemBase>()
        .Field("standItemType", &StackItemStand::standItemType)
        .Field("stackItemSlots", &StackItemStand::stackItemSlots);
    // The returned registration is dropped, since the helper has already added the four fields
    // this area registers: the two area flags, the interval and the stand.
    GrabAreaComponent<SimpleItemGrabArea>(registry, "SimpleItemGrabArea");
    GrabAreaComponent<RegenerativeItemGrabArea>(registry, "RegenerativeItemGrabArea")
        .Field("stackItemsParent", &RegenerativeItemGrabArea::stackItemsParent)
        .Field("stackItemTemplate", &RegenerativeItemGrabArea::stackItemTemplate)
        .Field("itemRegenerationOrigin", &RegenerativeItemGrabArea::itemRegenerationOrigin)
        .Field("itemRegenerationInterval", &RegenerativeItemGrabArea::itemRegenerationInterval, NON_NEGATIVE);
    // It has a linkedItemStand like the grab areas, but its interval is named itemDepositInterval.
    // GrabAreaComponent would ask for an itemGrabInterval member, so the stand is listed here by
    // hand.
    AreaComponent<DepositItemArea>(registry, "DepositItemArea")
        .Field("linkedItemStand", &DepositItemArea::linkedItemStand)
        .Field("itemDepositInterval", &DepositItemArea::itemDepositInterval, NON_NEGATIVE);
    AreaComponent<DumpsterArea>(registry, "DumpsterArea")
        .Field("disposalEndPosition", &DumpsterArea::disposalEndPosition);
    // targetMarker is listed both here and for InstallCarPartArea. Moving it into AreaComponent
    // would demand that member of every area type, because the helper takes the pointer from
    // whichever Area it is given.
    AreaComponent<RemoveCarPartArea>(registry, "RemoveCarPartArea")
        .Field("oldPart", &RemoveCarPartArea::oldPart)
        .Field("targetMarker", &RemoveCarPartArea::targetMarker);
    AreaComponent<InstallCarPartArea>(registry, "InstallCarPartArea")
        .Field("partInstallParent", &InstallCarPartArea::partInstallParent)
        .Field("partInstallTarget", &InstallCarPartArea::partInstallTarget)
        .Field("installedItemType", &InstallCarPartArea::installedItemType)
        .Field("targetMarker", &InstallCarPartArea::targetMarker);
    // This is the longest area chain: two shared fields, ten of its own and one member function.
    // Of the numbers only purchaseInterval carries the range; the index and the price are
    // registered without it.
    AreaComponent<PurchaseArea>(registry, "PurchaseArea")
        .Field("purchaseAreaIndex", &PurchaseArea::purchaseAreaIndex)
        .Field("areaPrice", &PurchaseArea::areaPrice)
        .Field("purchaseTargets", &PurchaseArea::purchaseTargets)
        .Field("replacedObjects", &PurchaseArea::replacedObjects)
        .Field("OnAreaPurchased", &PurchaseArea::OnAreaPurchased)
        .Field("areaOutline", &PurchaseArea::areaOutline)
        .Field("areaOutlineTransitionData", &PurchaseArea::areaOutlineTransitionData)
        .Field("useTweenForPurchasedObjects", &PurchaseArea::useTweenForPurchasedObjects)
        .Field("cashBlockDestination", &PurchaseArea::cashBlockDestination)
        .Field("purchaseInterval", &PurchaseArea::purchaseInterval, NON_NEGATIVE)
        .Method("DisablePurchaseTarget", &PurchaseArea::DisablePurchaseTarget);
}

void RegisterFuelComponents(engine::types::TypeRegistry& registry) {
    // The tank is not registered as an area: like StackItemStand it inherits InteractableItemBase
    // and gets neither isTrigger nor isInteractable from this chain. tankCapacity carries the
    // range, fillRatePerCanister does not.
    registry.Component<FuelTank>("FuelTank")
        .Inherits<InteractableItemBase>()
        .Field("fuelTankIndex", &FuelTank::fuelTankIndex)
        .Field("tankCapacity", &FuelTank::tankCapacity, NON_NEGATIVE)
        .Field("fillRatePerCanister", &FuelTank::fillRatePerCanister)
        .Field("linkedPopup", &FuelTank::linkedPopup);
    AreaComponent<FillFuelTankArea>(registry, "FillFuelTankArea")
        .Field("fuelTank", &FillFuelTankArea::fuelTank)
        .Field("canisterTargetArea", &FillFuelTankArea::canisterTargetArea)
        .Field("canisterExistenceDuration", &FillFuelTankArea::canisterExistenceDuration, NON_NEGATIVE);
    // The handle goes directly through Component, so it gets no area flags. The pickup and release
    // areas below each have a `hoseHandle` field of their own, so the handle is authored once for
    // each of them.
    registry.Component<HoseHandle>("HoseHandle")
        .Field("defaultParent", &HoseHandle::defaultParent)
        .Field("linkedTank", &HoseHandle::linkedTank);
    AreaComponent<HosePickupArea>(registry, "HosePickupArea")
        .Field("hoseHandle", &HosePickupArea::hoseHandle);
    AreaComponent<HoseReleaseArea>(registry, "HoseReleaseArea")
        .Field("hoseHandle", &HoseReleaseArea::hoseHandle);
    // Registers only an interval and an amount, both allowed to be 0. Unlike the other areas of
    // this helper, it has no field for a tank or a hose handle.
    AreaComponent<RefuelArea>(registry, "RefuelArea")
        .Field("fillInterval", &RefuelArea::fillInterval, NON_NEGATIVE)
        .Field("fillValue", &RefuelArea::fillValue, NON_NEGATIVE);
}

void RegisterHelperComponents(engine::types::TypeRegistry& registry) {
    // The supply and deposit positions each have a delay named after them. The idle and dumpster
    // positions have none, so there is no such wait to author for them.
    registry.Component<FSMAgent>("FSMAgent")
        .Field("itemSupplyPosition", &FSMAgent::itemSupplyPosition)
        .Field("itemDepositPosition", &FSMAgent::itemDepositPosition)
        .Field("idlePosition", &FSMAgent::idlePosition)
        .Field("dumpsterPosition", &FSMAgent::dumpsterPosition)
        .Field("linkedInteractableItem", &FSMAgent::linkedInteractableItem)
        .Field("depositStateDelay", &FSMAgent::depositStateDelay, NON_NEGATIVE)
        .Field("supplyStateDelay", &FSMAgent::supplyStateDelay, NON_NEGATIVE);
}

// The scenery traffic on the road beside the station and the customer cars' spinning wheels.
void RegisterTrafficComponents(engine::types::TypeRegistry& registry) {
    registry.Record<TrackTrajectory>("TrackTrajectory").Field("waypoints", &TrackTrajectory::waypoints);
    // The range applies to the minimum and the maximum duration separately and says nothing of how
    // they relate: 5 and 3 both pass as non-negative, whichever field they are in.
    registry.Component<CarTrackBackgroundController>("CarTrackBackgroundController")
        .Field("carTemplates", &CarTrackBackgroundController::carTemplates)
        .Field("carMinTransitionDuration", &CarTrackBackgroundController::carMinTransitionDuration,
               NON_NEGATIVE)
        .Field("carMaxTransitionDuration", &CarTrackBackgroundController::carMaxTransitionDuration,
               NON_NEGATIVE)
        .Field("carGenerationInitialDelay", &CarTrackBackgroundController::carGenerationInitialDelay,
               NON_NEGATIVE)
        .Field("carGenerationInterval", &CarTrackBackgroundController::carGenerationInterval, NON_NEGATIVE)
        .Field("backgroundCarParent", &CarTrackBackgroundController::backgroundCarParent)
        .Field("trackTrajectories", &CarTrackBackgroundController::trackTrajectories);
    // Finds its rotator and its car on creation.
    registry.Component<WheelRotationController>("WheelRotationController");
}

}  // namespace

// The helpers are local to this file, so a new one takes effect only when it is called from this
// list. Place it after the helper that registers a base it inherits from.
void RegisterGameComponents(engine::types::TypeRegistry& registry) {
    RegisterFlowComponents(registry);
    RegisterPlayerComponents(registry);
    // Runs before the fuel helper, because the base record that FuelTank names in its Inherits
    // call is registered here.
    RegisterAreaComponents(registry);
    RegisterFuelComponents(registry);
    RegisterHelperComponents(registry);
    // Runs before the progression helper, so CarJobType is already registered when
    // LevelEventTracker adds its specificCarJob field.
    RegisterCarComponents(registry);
    RegisterProgressionComponents(registry);
    RegisterTrafficComponents(registry);
}

}  // namespace game
