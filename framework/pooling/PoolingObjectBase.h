#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace framework {

// Fixed-size pools of pre-made objects, indexed by number. An element is free exactly when it is
// inactive in the scene; whoever holds one gives it back by deactivating it. Pools never grow.
class PoolingObjectBase : public engine::Component {
public:
    using Pool = std::vector<engine::Ref<engine::SceneObject>>;

    // Activates and returns the next free element of pool `index`, searching round from the one
    // handed out last; none when every element is in use or there is no such pool.
    virtual engine::SceneObject* GetPooledObject(int index);
    // Deactivates every element of pool `index`.
    virtual void ResetElements(int index);
    // Pool `index` itself (an empty list when there is no such pool).
    virtual const Pool& GetAllPooledObjects(int index);

    int PoolCount() const { return static_cast<int>(pooledObjectsList.size()); }

protected:
    void OnCreate() override { InitializePool(); }
    // Fills `pooledObjectsList` and `positions`, one entry per pool.
    virtual void InitializePool() = 0;

    bool HasPool(int index) const { return index >= 0 && index < PoolCount(); }

    std::vector<Pool> pooledObjectsList;
    // Per pool, the element handed out last.
    std::vector<int> positions;
};

}  // namespace framework
