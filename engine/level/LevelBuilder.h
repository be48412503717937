#pragma once

#include <vector>

#include "engine/level/LoadedLevel.h"

namespace engine {
class Component;
class SceneNode;
class SceneObject;
class World;
}  // namespace engine

namespace engine::level {

struct ComponentDef;
struct LevelData;
struct ObjectDef;

// Builds checked level data into a world: assets, then templates and the scene as trees outside
// the scene, then every field value, and only then brings the scene roots into the scene, so
// that creation hooks see finished objects (in the engine's pre-order).
class LevelBuilder {
public:
    LevelBuilder(const LevelData& data, World& world) : data_(data), world_(world) {}

    LoadedLevel Build();

private:
    struct PendingFields {
        Component* component;
        const ComponentDef* definition;
        SceneObject* scopeRoot;
    };

    // `scopeRoot` is the root of the template copy whose definition holds `definition`; none when
    // `definition` is itself a template root (or a scene root), which then starts a scope of its own.
    SceneObject& BuildTree(const ObjectDef& definition, SceneNode* parent, SceneObject* scopeRoot);

    const LevelData& data_;
    World& world_;
    std::vector<PendingFields> pending_;
};

}  // namespace engine::level
