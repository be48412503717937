#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace engine::level {

// What loading a level brought into a world: the scene's root objects, and its templates and
// assets by name.
class LoadedLevel {
public:
    const std::vector<Ref<SceneObject>>& Roots() const { return roots_; }
    // The template object (outside the scene) to copy with World::Instantiate, or none.
    SceneObject* Template(std::string_view name) const;
    template <class A>
    A* Asset(std::string_view name) const {
        const auto it = assets_.find(name);
        return it == assets_.end() ? nullptr : static_cast<A*>(it->second);
    }

private:
    friend class LevelBuilder;

    std::vector<Ref<SceneObject>> roots_;
    std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
    // Typed as registered: a caller asks for the asset's own record type.
    std::map<std::string, void*, std::less<>> assets_;
};

}  // namespace engine::level
