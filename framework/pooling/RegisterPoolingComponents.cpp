/*
 * Describes the pool records and their controller to the type registry, the base record ahead of
 * PoolItem, which inherits it.
 */
#include "framework/pooling/RegisterPoolingComponents.h"

#include "engine/level/types/TypeRegistry.h"
#include "framework/pooling/ObjectPoolItemBase.h"
#include "framework/pooling/PoolController.h"
#include "framework/pooling/PoolItem.h"

namespace framework {

namespace {

constexpr auto NON_NEGATIVE = engine::types::FieldRange::NonNegative;

}  // namespace

void RegisterPoolingComponents(engine::types::TypeRegistry& registry) {
    // An amount of 0 makes an empty pool that still takes its index.
    registry.Record<ObjectPoolItemBase>("ObjectPoolItemBase")
        .Field("pooledObject", &ObjectPoolItemBase::pooledObject)
        .Field("pooledAmount", &ObjectPoolItemBase::pooledAmount, NON_NEGATIVE);
    registry.Record<PoolItem>("PoolItem").Inherits<ObjectPoolItemBase>().Field("parent", &PoolItem::parent);
    // List order is the pool index: the third entry fills pool 2, CashBlock.
    registry.Component<PoolController>("PoolController").Field("itemsToPool", &PoolController::itemsToPool);
}

}  // namespace framework
