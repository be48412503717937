#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "framework/core/TypeName.h"

namespace framework {

// The class-level registration of one singleton type T, shared by `Singleton<T>` and
// `PoolingSingleton<T>`. It lives in the world, so that every world starts with none.
template <class T>
struct SingletonState {
    engine::Ref<T> instance;
    // Set once a T object goes away; never cleared, so the type stays gone for the run.
    bool isDestroyed = false;

    static SingletonState& Of(engine::World& world) { return world.ClassState<SingletonState>(); }

    // The registered T: the one already registered, else the first active T in the scene, else a
    // new object named after T. None once the type is gone.
    static T* Lookup() {
        if (!engine::World::HasCurrent()) {
            return nullptr;
        }
        engine::World& world = engine::World::Current();
        SingletonState& state = Of(world);
        if (state.isDestroyed) {
            return nullptr;
        }
        if (state.instance == nullptr) {
            state.instance = world.FindFirstActive<T>();
        }
        if (state.instance == nullptr) {
            // The creation hook runs inside Add and registers the new component itself.
            T& added = world.CreateObject(ShortTypeName(typeid(T))).template Add<T>();
            state.instance = &added;
        }
        return state.instance.Get();
    }
};

}  // namespace framework
