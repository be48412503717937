#include "engine/level/LevelData.h"

namespace engine::level {

namespace {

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

std::size_t LevelData::SceneObjectCount() const {
    std::size_t count = 0;
    auto countTree = [this, &count](auto& self, const ObjectDef& object) -> void {
        ++count;
        for (const ObjectDef* child : EffectiveChildren(object)) {
            self(self, *child);
        }
    };
    for (const ObjectDef& root : scene) {
        countTree(countTree, root);
    }
    return count;
}

}  // namespace engine::level
