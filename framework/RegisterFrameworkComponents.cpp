#include "framework/RegisterFrameworkComponents.h"

#include "engine/level/TypeRegistry.h"
#include "framework/RoutineHost.h"
#include "framework/events/EventController.h"
#include "framework/pooling/ObjectPoolItemBase.h"
#include "framework/pooling/PoolController.h"
#include "framework/pooling/PoolItem.h"

namespace framework {

void RegisterFrameworkComponents(engine::level::TypeRegistry& registry) {
    // Bus and routine host: no editor values; a scene may hold them or leave them to their first use.
    registry.Component<EventController>("EventController");
    registry.Component<RoutineHost>("RoutineHost");

    registry.Record<ObjectPoolItemBase>("ObjectPoolItemBase")
        .Field("pooledObject", &ObjectPoolItemBase::pooledObject)
        .Field("pooledAmount", &ObjectPoolItemBase::pooledAmount);
    registry.Record<PoolItem>("PoolItem").Inherits<ObjectPoolItemBase>().Field("parent", &PoolItem::parent);
    registry.Component<PoolController>("PoolController").Field("itemsToPool", &PoolController::itemsToPool);
}

}  // namespace framework
