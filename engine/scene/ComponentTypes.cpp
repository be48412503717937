/*
 * Holds the look-ups used when copying object trees: originals to their copies, and component
 * types to their descriptions.
 */
#include "engine/scene/ComponentTypes.h"

#include <stdexcept>

#include "engine/scene/Component.h"

namespace engine {

SceneObject* CloneMap::Map(SceneObject* original) const {
    const auto it = objects_.find(original);
    // References leading out of the copied tree stay as they are, and so does null, which is never
    // a key.
    return it == objects_.end() ? original : it->second;
}

Component* CloneMap::Map(Component* original) const {
    const auto it = components_.find(original);
    return it == components_.end() ? original : it->second;
}

ComponentType& ComponentTypes::Register(ComponentType type) {
    if (auto it = byType_.find(type.type); it != byType_.end()) {
        // Drops the old name first, since the assignment below overwrites it; the description
        // keeps its address, so byType_ stays right.
        byName_.erase(it->second->name);
        *it->second = std::move(type);
        byName_[it->second->name] = it->second;
        return *it->second;
    }
    if (byName_.contains(type.name)) {
        throw std::logic_error("component type name registered twice: " + type.name);
    }
    // Each description has its own allocation, so the maps' raw pointers survive growth of the
    // vector.
    auto& stored = types_.emplace_back(std::make_unique<ComponentType>(std::move(type)));
    byType_.emplace(stored->type, stored.get());
    byName_.emplace(stored->name, stored.get());
    return *stored;
}

void ComponentTypes::Add(const ComponentTypes& other) {
    for (const auto& type : other.types_) {
        Register(*type);
    }
}

const ComponentType& ComponentTypes::Of(const Component& component) const {
    // typeid gives the most derived type, so registering a base is not enough.
    const auto it = byType_.find(typeid(component));
    if (it == byType_.end()) {
        throw std::logic_error(std::string("component type is not registered: ") + typeid(component).name());
    }
    return *it->second;
}

}  // namespace engine
