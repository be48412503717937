/*
 * Hands the registry's component descriptions to a world and turns types left unregistered into a
 * single exception.
 */
#include "engine/level/types/TypeRegistry.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace engine::types {

void TypeRegistry::AddComponentTypesTo(World& world) const {
    world.ComponentTypes().Add(*componentTypes_);
}

void TypeRegistry::Verify() const {
    const std::vector<std::string> missing = table_->Unregistered();
    if (missing.empty()) {
        return;
    }
    // Joins the names so that one run reports them together: A and B give "A, B".
    std::string list;
    for (const std::string& name : missing) {
        list += (list.empty() ? "" : ", ") + name;
    }
    throw std::logic_error("level data fields use types that are not registered: " + list);
}

}  // namespace engine::types
