/*
 * Hands out inactive elements of numbered pools in rotation and switches whole pools off. The
 * position saved by one request is where the next search starts.
 */
#include "framework/pooling/PoolingObjectBase.h"

namespace framework {

engine::SceneObject* PoolingObjectBase::GetPooledObject(int index) {
    if (!HasPool(index)) {
        return nullptr;
    }
    const Pool& pool = pooledObjectsList[index];
    const int count = static_cast<int>(pool.size());
    const int last = positions[index];
    for (int step = 1; step <= count; ++step) {
        // With 3 elements and last at 2 the order is 0, 1, 2, so the latest one is tried last. An
        // empty pool never reaches the modulo.
        const int candidate = (last + step) % count;
        engine::SceneObject* element = pool[candidate].Get();
        // A destroyed element is never free again.
        if (element != nullptr && !element->IsActiveInScene()) {
            positions[index] = candidate;
            element->SetActive(true);
            return element;
        }
    }
    return nullptr;
}

void PoolingObjectBase::ResetElements(int index) {
    if (!HasPool(index)) {
        return;
    }
    for (const auto& element : pooledObjectsList[index]) {
        if (element) {
            element->SetActive(false);
        }
    }
}

const PoolingObjectBase::Pool& PoolingObjectBase::GetAllPooledObjects(int index) {
    // Static because the method returns a reference that must outlive the call.
    static const Pool NO_POOL;
    return HasPool(index) ? pooledObjectsList[index] : NO_POOL;
}

}  // namespace framework
