#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/level/ReadContext.h"
#include "engine/level/Reference.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace engine::types {
class StructType;
}  // namespace engine::types

namespace engine::level {

// A level file as read and checked: everything needed to build it, nothing left to fail.

struct ComponentDef {
    const types::StructType* type = nullptr;
    bool enabled = true;
    std::vector<ReadContext::FieldWrite> writes;
};

// One object. Values that are not set keep the engine's defaults, or, for a copy of a template,
// the template root's values.
struct ObjectDef {
    std::string pointer;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::optional<int> layer;
    std::optional<std::string> tag;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
    // A copy of this template, with the components and children below added to it.
    int templateIndex = -1;
    std::vector<ComponentDef> components;
    std::vector<ObjectDef> children;
};

struct TemplateDef {
    std::string name;
    std::string pointer;
    ObjectDef root;
    bool faulty = false;  // contains itself or nests too deep: reported, never expanded
    // Objects a copy builds (at most MAX_OBJECTS + 1), once the templates it holds are counted.
    std::size_t objectCount = 1;
};

struct AssetDef {
    std::string name;
    std::string pointer;
    const types::StructType* type = nullptr;
    std::vector<ReadContext::FieldWrite> writes;
};

struct LevelData {
    // Objects one level may build, templates and scene together: far more than a station needs,
    // far fewer than would exhaust memory when copies of templates holding copies multiply.
    static constexpr std::size_t MAX_OBJECTS = 100000;

    std::vector<ObjectDef> scene;
    std::vector<TemplateDef> templates;
    std::vector<AssetDef> assets;
    std::vector<Reference> references;

    // Indices by name, filled in as the templates and assets are read.
    std::unordered_map<std::string, int> templatesByName;
    std::unordered_map<std::string, int> assetsByName;

    int TemplateIndex(const std::string& name) const;
    int AssetIndex(const std::string& name) const;

    // For suggestions: empty when there are too many to guess among.
    std::vector<std::string> TemplateNames() const;
    std::vector<std::string> AssetNames() const;

    // What an object ends up with once copies of templates are expanded.
    std::string_view EffectiveName(const ObjectDef& object) const;
    // Calls `visit` with each definition whose components and children an object gets, in the order
    // it gets them: for a copy, its template root's layers first, the copy itself last.
    template <class Visit>
    void ForEachLayer(const ObjectDef& object, Visit&& visit) const {
        if (object.templateIndex >= 0 && !templates[static_cast<std::size_t>(object.templateIndex)].faulty) {
            ForEachLayer(templates[static_cast<std::size_t>(object.templateIndex)].root, visit);
        }
        visit(object);
    }
    // Objects that building `object` makes, copies of templates included, at most MAX_OBJECTS + 1.
    std::size_t ObjectCount(const ObjectDef& object) const;
    // Objects of the scene, copies of templates included, at most MAX_OBJECTS + 1.
    std::size_t SceneObjectCount() const;
    // Objects of the templates and the scene together, at most MAX_OBJECTS + 1.
    std::size_t BuiltObjectCount() const;
};

}  // namespace engine::level
