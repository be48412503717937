#pragma once

#include <vector>

namespace engine {
class Component;
class SceneObject;
}  // namespace engine

namespace engine::level {

struct Reference;

// Turns resolved references into the objects, components and assets of a level being built.
// References relative to a template root start at `scopeRoot`, the root of the copy being built.
class Resolver {
public:
    Resolver(const std::vector<Reference>& references, const std::vector<SceneObject*>& sceneRoots,
             const std::vector<SceneObject*>& templateRoots, const std::vector<void*>& assets,
             SceneObject* scopeRoot)
        : references_(references),
          sceneRoots_(sceneRoots),
          templateRoots_(templateRoots),
          assets_(assets),
          scopeRoot_(scopeRoot) {}

    SceneObject* Object(int reference) const;
    Component* ComponentOf(int reference) const;
    // The asset, already cast to the field's type.
    void* Asset(int reference) const;

private:
    const std::vector<Reference>& references_;
    const std::vector<SceneObject*>& sceneRoots_;
    const std::vector<SceneObject*>& templateRoots_;
    const std::vector<void*>& assets_;
    SceneObject* scopeRoot_;
};

}  // namespace engine::level
