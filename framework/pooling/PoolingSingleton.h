#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/SingletonState.h"
#include "framework/pooling/PoolingObjectBase.h"

namespace framework {

// The singleton variant for pools. Unlike `Singleton<T>`, the type is gone as soon as its
// registered object (or any T) is disabled, not only when it is destroyed; and a rejected duplicate
// still builds its pools before its object goes away.
template <class T>
class PoolingSingleton : public PoolingObjectBase {
public:
    static T* Instance() { return SingletonState<T>::Lookup(); }

protected:
    void OnCreate() override {
        SingletonState<T>& state = SingletonState<T>::Of(World());
        if (state.instance == nullptr) {
            state.instance = static_cast<T*>(this);
        } else if (state.instance.Get() != static_cast<T*>(this)) {
            World().Destroy(Object());
        }
        PoolingObjectBase::OnCreate();
    }

    // Runs on disabling, on deactivation of the object and before destruction.
    void OnDisabled() override { SingletonState<T>::Of(World()).isDestroyed = true; }
};

}  // namespace framework
