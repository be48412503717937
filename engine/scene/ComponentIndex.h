#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"

namespace engine {

// The components of one type (or of types derived from it) that are enabled on objects active in
// the scene, kept by the world as they are enabled and disabled (see World::ActiveComponents).
class ComponentIndexBase {
public:
    virtual ~ComponentIndexBase() = default;
    virtual void OnEnabledChanged(Component& component, bool enabled) = 0;
};

template <class T>
class ComponentIndex final : public ComponentIndexBase {
public:
    void OnEnabledChanged(Component& component, bool enabled) override {
        T* match = ComponentCast<T>::Of(component);
        if (match == nullptr) {
            return;
        }
        if (enabled) {
            components_.push_back(match);
        } else if (const auto it = std::find(components_.begin(), components_.end(), match);
                   it != components_.end()) {
            // Few of one type are enabled at once; leaving keeps the order of the rest.
            components_.erase(it);
        }
    }

    // In the order in which they were (last) enabled.
    const std::vector<T*>& All() const { return components_; }

private:
    std::vector<T*> components_;
};

}  // namespace engine
