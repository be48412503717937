#include "framework/pooling/PoolController.h"

#include <utility>

#include "engine/scene/World.h"

namespace framework {

void PoolController::InitializePool() {
    engine::World& world = World();
    for (const PoolItem& item : itemsToPool) {
        // The pool joins the list only once its copies are made: a copy's creation hook that asks
        // the pool meanwhile sees the pools finished so far, never a half-built one.
        Pool pool;
        // A missing template still takes its place in the list, so later indices stay right.
        if (item.pooledObject) {
            for (int i = 0; i < item.pooledAmount; ++i) {
                engine::SceneObject& copy =
                    world.Instantiate(*item.pooledObject, item.parent ? &item.parent->Node() : nullptr);
                copy.SetActive(false);
                pool.emplace_back(copy);
            }
        }
        pooledObjectsList.push_back(std::move(pool));
        positions.push_back(0);
    }
}

engine::SceneObject* PoolController::GetPooledElement(PooledObjectType pooledObjectType,
                                                      const PooledItemAction& pooledItemAction) {
    const int index = static_cast<int>(pooledObjectType);
    if (!HasPool(index)) {
        return nullptr;
    }
    engine::SceneObject* element = GetPooledObject(index);
    if (pooledItemAction) {
        pooledItemAction(element);
    }
    return element;
}

void PoolController::DisableAllPooledElements(PooledObjectType pooledObjectType) {
    ResetElements(static_cast<int>(pooledObjectType));
}

}  // namespace framework
