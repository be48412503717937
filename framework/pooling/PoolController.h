#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "framework/pooling/PoolItem.h"
#include "framework/pooling/PooledObjectType.h"
#include "framework/pooling/PoolingSingleton.h"

namespace framework {

// The game's single pool of popups and cash blocks. Entry i of `itemsToPool` fills pool i, so the
// list follows the order of `PooledObjectType`.
class PoolController : public PoolingSingleton<PoolController> {
public:
    using PooledItemAction = std::function<void(engine::SceneObject*)>;

    std::vector<PoolItem> itemsToPool;

    // A free element of the type's pool, or none when the pool is exhausted or the type has no pool.
    // `pooledItemAction`, when given, receives the result (none included) before it is returned.
    engine::SceneObject* GetPooledElement(PooledObjectType pooledObjectType,
                                          const PooledItemAction& pooledItemAction = {});
    void DisableAllPooledElements(PooledObjectType pooledObjectType);

protected:
    void InitializePool() override;
};

}  // namespace framework
