/*
 * Keeps one process-wide registry of component types, searchable by C++ type and by name, and
 * looks up copies in a CloneMap. The registry's vector owns the descriptions, while both maps hold
 * plain pointers into it, so the three must change together.
 */
#include "engine/scene/ComponentTypes.h"

#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

namespace {

struct Registry {
    // Held by pointer so that a description keeps its address when the vector grows.
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::type_index, ComponentType*> byType;
    std::unordered_map<std::string, ComponentType*> byName;
};

// Built on the first call, so types can also register during static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

// A reference leading out of the copied tree is kept as it is, and null comes back as null.
SceneObject* CloneMap::Map(SceneObject* original) const {
    const auto it = objects_.find(original);
    return it == objects_.end() ? original : it->second;
}

Component* CloneMap::Map(Component* original) const {
    const auto it = components_.find(original);
    return it == components_.end() ? original : it->second;
}

ComponentType& ComponentTypes::Register(ComponentType type) {
    Registry& registry = TheRegistry();
    // The old name is dropped before the description is overwritten in place, so pointers handed
    // out earlier stay valid and show the new contents.
    if (auto it = registry.byType.find(type.type); it != registry.byType.end()) {
        // Registering again (another test, another start-up) replaces the description.
        registry.byName.erase(it->second->name);
        *it->second = std::move(type);
        registry.byName[it->second->name] = it->second;
        return *it->second;
    }
    if (registry.byName.contains(type.name)) {
        throw std::logic_error("component type name registered twice: " + type.name);
    }
    auto& stored = registry.types.emplace_back(std::make_unique<ComponentType>(std::move(type)));
    // The keys come from the stored description, since `type` has been moved from.
    registry.byType.emplace(stored->type, stored.get());
    registry.byName.emplace(stored->name, stored.get());
    return *stored;
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    const auto& byType = TheRegistry().byType;
    const auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const ComponentType* ComponentTypes::Find(const std::string& name) {
    const auto& byName = TheRegistry().byName;
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// typeid on a reference to a polymorphic object gives its most derived type, so a registered base
// class does not count.
const ComponentType& ComponentTypes::Of(const Component& component) {
    const ComponentType* type = Find(typeid(component));
    if (type == nullptr) {
        throw std::logic_error(std::string("component type is not registered: ") + typeid(component).name());
    }
    return *type;
}

std::vector<const ComponentType*> ComponentTypes::All() {
    std::vector<const ComponentType*> all;
    for (const auto& type : TheRegistry().types) {
        all.push_back(type.get());
    }
    return all;
}

}  // namespace engine
