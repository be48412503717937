/*
 * Finds a loaded template by name, or gives null when there is none.
 */
#include "engine/level/LoadedLevel.h"

namespace engine::level {

SceneObject* LoadedLevel::Template(std::string_view name) const {
    const auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.Get();
}

}  // namespace engine::level
