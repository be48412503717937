#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

// The enabled components of one type in a world, in the order they were enabled. Components add
// themselves when enabled and leave when disabled, so lookups need no walk over the scene.
template <class T>
class EnabledComponents {
public:
    static EnabledComponents& Of(World& world) { return world.ClassState<EnabledComponents>(); }

    void Add(T& component) { components_.push_back(&component); }
    void Remove(T& component) {
        const auto it = std::find(components_.begin(), components_.end(), &component);
        if (it != components_.end()) {
            components_.erase(it);
        }
    }
    const std::vector<T*>& All() const { return components_; }

private:
    std::vector<T*> components_;
};

}  // namespace engine
