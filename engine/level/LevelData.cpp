#include "engine/level/LevelData.h"

#include <algorithm>

namespace engine::level {

namespace {

std::size_t CappedSum(std::size_t a, std::size_t b) {
    return std::min(a + b, LevelData::MAX_OBJECTS + 1);
}

template <class Def>
int IndexByName(const std::vector<Def>& defs, const std::string& name) {
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace

int LevelData::TemplateIndex(const std::string& name) const {
    return IndexByName(templates, name);
}

int LevelData::AssetIndex(const std::string& name) const {
    return IndexByName(assets, name);
}

std::string LevelData::EffectiveName(const ObjectDef& object) const {
    if (object.name) {
        return *object.name;
    }
    if (object.templateIndex >= 0) {
        return EffectiveName(templates[static_cast<std::size_t>(object.templateIndex)].root);
    }
    return {};
}

std::vector<const ObjectDef*> LevelData::EffectiveChildren(const ObjectDef& object) const {
    std::vector<const ObjectDef*> children;
    if (object.templateIndex >= 0 && !templates[static_cast<std::size_t>(object.templateIndex)].faulty) {
        children = EffectiveChildren(templates[static_cast<std::size_t>(object.templateIndex)].root);
    }
    for (const ObjectDef& child : object.children) {
        children.push_back(&child);
    }
    return children;
}

std::vector<const ComponentDef*> LevelData::EffectiveComponents(const ObjectDef& object) const {
    std::vector<const ComponentDef*> components;
    if (object.templateIndex >= 0 && !templates[static_cast<std::size_t>(object.templateIndex)].faulty) {
        components = EffectiveComponents(templates[static_cast<std::size_t>(object.templateIndex)].root);
    }
    for (const ComponentDef& component : object.components) {
        components.push_back(&component);
    }
    return components;
}

std::size_t LevelData::ObjectCount(const ObjectDef& object) const {
    // A copy is its template's root, with the copy's own children added.
    std::size_t count = 1;
    if (object.templateIndex >= 0 && !templates[static_cast<std::size_t>(object.templateIndex)].faulty) {
        count = templates[static_cast<std::size_t>(object.templateIndex)].objectCount;
    }
    for (const ObjectDef& child : object.children) {
        count = CappedSum(count, ObjectCount(child));
    }
    return count;
}

std::size_t LevelData::SceneObjectCount() const {
    std::size_t count = 0;
    for (const ObjectDef& root : scene) {
        count = CappedSum(count, ObjectCount(root));
    }
    return count;
}

std::size_t LevelData::BuiltObjectCount() const {
    std::size_t count = SceneObjectCount();
    for (const TemplateDef& definition : templates) {
        count = CappedSum(count, definition.objectCount);
    }
    return count;
}

}  // namespace engine::level
