#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "framework/core/SingletonState.h"

namespace framework {

// A component with one globally reachable object per concrete type T. Callers read `Instance()`
// at each use and never keep it. A second T that comes to life destroys its own object, and once
// any T is destroyed the type is gone for the run: `Instance()` yields none from then on.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return SingletonState<T>::Lookup(); }

protected:
    // Subclasses that add work call this first.
    void OnCreate() override {
        SingletonState<T>& state = SingletonState<T>::Of(World());
        // `Instance()` may have found this very component through the scene search before its
        // creation hook ran; it stays registered then.
        if (state.instance != nullptr && state.instance.Get() != static_cast<T*>(this)) {
            World().Destroy(Object());
            return;
        }
        state.instance = static_cast<T*>(this);
    }

    // Any T going away, a rejected duplicate included, ends the type.
    void OnDestroyed() override { SingletonState<T>::Of(World()).isDestroyed = true; }
};

}  // namespace framework
