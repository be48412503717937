/*
 * Describes the area, stand, tank and hose components to the level type registry, each under a
 * name and with the members that are reachable by name. Two helper templates add the fields that
 * several areas have in common and hand back the registration, so RegisterAreaComponents can chain
 * a type's own fields onto it. No state is kept here; everything goes into the registry that the
 * caller passes. Each name string repeats the C++ name, so renaming a member means deciding
 * whether its registered name changes too.
 */
#include "game/areas/RegisterAreaComponents.h"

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

namespace game {

namespace {

// Passed as the third argument of Field for intervals, durations and amounts; fields registered
// without it carry no range here.
constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

// An area component with the fields every area shares.
template <class Area>
engine::types::StructRegistration<Area> AreaComponent(engine::types::TypeRegistry& registry,
                                                      std::string name) {
    // The name is taken by value and moved on, so it must not be read again below this line.
    auto area = registry.Component<Area>(std::move(name));
    area.Field("isTrigger", &Area::isTrigger).Field("isInteractable", &Area::isInteractable);
    return area;
}

// Area must have itemGrabInterval and linkedItemStand. SimpleItemGrabArea has an empty body, so it
// gets both through GrabItemActivityBase.
template <class Area>
engine::types::StructRegistration<Area> GrabAreaComponent(engine::types::TypeRegistry& registry,
                                                          std::string name) {
    auto area = AreaComponent<Area>(registry, std::move(name));
    area.Field("itemGrabInterval", &Area::itemGrabInterval, NON_NEGATIVE)
        .Field("linkedItemStand", &Area::linkedItemStand);
    return area;
}

}  // namespace

void RegisterAreaComponents(engine::types::TypeRegistry& registry) {
    // Stands are not areas, so they skip AreaComponent and name InteractableItemBase as their
    // base. The list standAvailableItems is not registered: it changes in play through
    // AddStackItem and RemoveLastStackItem. With 3 slots registered and no item yet,
    // GetRemainingJobTicksCount gives 3.
    registry.Component<StackItemStand>("StackItemStand")
        .Inherits<InteractableItemBase>()
        .Field("standItemType", &StackItemStand::standItemType)
        .Field("stackItemSlots", &StackItemStand::stackItemSlots);
    // The shared grab fields are all this type needs, so nothing is chained.
    GrabAreaComponent<SimpleItemGrabArea>(registry, "SimpleItemGrabArea");
    GrabAreaComponent<RegenerativeItemGrabArea>(registry, "RegenerativeItemGrabArea")
        .Field("stackItemsParent", &RegenerativeItemGrabArea::stackItemsParent)
        .Field("stackItemTemplate", &RegenerativeItemGrabArea::stackItemTemplate)
        .Field("itemRegenerationOrigin", &RegenerativeItemGrabArea::itemRegenerationOrigin)
        .Field("itemRegenerationInterval", &RegenerativeItemGrabArea::itemRegenerationInterval, NON_NEGATIVE);
    AreaComponent<DepositItemArea>(registry, "DepositItemArea")
        .Field("linkedItemStand", &DepositItemArea::linkedItemStand)
        .Field("itemDepositInterval", &DepositItemArea::itemDepositInterval, NON_NEGATIVE);
    AreaComponent<DumpsterArea>(registry, "DumpsterArea")
        .Field("disposalEndPosition", &DumpsterArea::disposalEndPosition);
    // RemoveCarPartArea::Interact returns early while oldPart is unset, so an area without it does
    // nothing; an unset targetMarker is merely skipped.
    AreaComponent<RemoveCarPartArea>(registry, "RemoveCarPartArea")
        .Field("oldPart", &RemoveCarPartArea::oldPart)
        .Field("targetMarker", &RemoveCarPartArea::targetMarker);
    AreaComponent<InstallCarPartArea>(registry, "InstallCarPartArea")
        .Field("partInstallParent", &InstallCarPartArea::partInstallParent)
        .Field("partInstallTarget", &InstallCarPartArea::partInstallTarget)
        .Field("installedItemType", &InstallCarPartArea::installedItemType)
        .Field("targetMarker", &InstallCarPartArea::targetMarker);
    // The one type here that also registers a method, which makes DisablePurchaseTarget reachable
    // by name as the fields are.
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
    // Like StackItemStand, the tank builds on InteractableItemBase and has no trigger fields of
    // its own. FillFuelTankArea below is the area that refers to a tank.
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
    // Registered bare, with neither a base nor the area fields; the pickup and release areas below
    // each refer to a handle through hoseHandle.
    registry.Component<HoseHandle>("HoseHandle")
        .Field("defaultParent", &HoseHandle::defaultParent)
        .Field("linkedTank", &HoseHandle::linkedTank);
    AreaComponent<HosePickupArea>(registry, "HosePickupArea")
        .Field("hoseHandle", &HosePickupArea::hoseHandle);
    AreaComponent<HoseReleaseArea>(registry, "HoseReleaseArea")
        .Field("hoseHandle", &HoseReleaseArea::hoseHandle);
    // Only OnFuelFlowed is registered among the area's events. OnInteractionCompleted and
    // OnProgressChanged are subscribed to from code, by CarRefuelJobController.
    AreaComponent<RefuelArea>(registry, "RefuelArea")
        .Field("fillInterval", &RefuelArea::fillInterval, NON_NEGATIVE)
        .Field("fillValue", &RefuelArea::fillValue, NON_NEGATIVE)
        .Field("OnFuelFlowed", &RefuelArea::OnFuelFlowed);
}

}  // namespace game
