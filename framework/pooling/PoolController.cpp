#include "framework/pooling/PoolController.h"

#include "engine/scene/World.h"

namespace framework {

void PoolController::InitializePool() {
    engine::World& world = GetWorld();
    for (const PoolItem& item : itemsToPool) {
        Pool& pool = pooledObjectsList.emplace_back();
        // A missing template still takes its place in the list, so later indices stay right.
        if (item.pooledObject) {
            for (int i = 0; i < item.pooledAmount; ++i) {
                engine::SceneObject& copy =
                    world.Instantiate(*item.pooledObject, item.parent ? &item.parent->Node() : nullptr);
                copy.SetActive(false);
                pool.emplace_back(copy);
            }
        }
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
