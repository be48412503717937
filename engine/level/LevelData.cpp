/*
 * Looks up templates and assets by name, and works out what an object's name and object count are
 * once copies are expanded. Counting a copy reads its template's stored objectCount instead of
 * walking the template again, so those counts must be filled in before the totals mean anything.
 * Totals stop at one past the limit: they tell that it was exceeded, not by how much.
 */
#include "engine/level/LevelData.h"

#include <algorithm>

#include "engine/level/NameSuggestion.h"

namespace engine::level {

namespace {

// Capping at every step keeps the operands small enough that the addition cannot overflow: 60000 +
// 50000 gives 100001, and adding more leaves it there.
std::size_t CappedSum(std::size_t a, std::size_t b) {
    return std::min(a + b, LevelData::MAX_OBJECTS + 1);
}

int IndexByName(const std::unordered_map<std::string, int>& indices, const std::string& name) {
    const auto it = indices.find(name);
    return it == indices.end() ? -1 : it->second;
}

template <class Def>
std::vector<std::string> NamesOf(const std::vector<Def>& definitions) {
    std::vector<std::string> names;
    if (definitions.size() <= NameSuggestion::MAX_CANDIDATES) {
        for (const Def& definition : definitions) {
            names.push_back(definition.name);
        }
    }
    return names;
}

}  // namespace

std::vector<std::string> LevelData::TemplateNames() const {
    return NamesOf(templates);
}

std::vector<std::string> LevelData::AssetNames() const {
    return NamesOf(assets);
}

int LevelData::TemplateIndex(const std::string& name) const {
    return IndexByName(templatesByName, name);
}

int LevelData::AssetIndex(const std::string& name) const {
    return IndexByName(assetsByName, name);
}

// The first name found wins, so a copy's own name hides its template's; the result is empty when
// no layer has one. The view points into the level data and must not outlive it.
std::string_view LevelData::EffectiveName(const ObjectDef& object) const {
    for (const ObjectDef* layer = &object;;
         layer = &templates[static_cast<std::size_t>(layer->templateIndex)].root) {
        if (layer->name) {
            return *layer->name;
        }
        if (layer->templateIndex < 0) {
            return {};
        }
    }
}

std::size_t LevelData::ObjectCount(const ObjectDef& object) const {
    // A copy is its template's root, with the copy's own children added.
    std::size_t count = 1;
    if (object.templateIndex >= 0 && !templates[static_cast<std::size_t>(object.templateIndex)].faulty) {
        // For a template of 3 objects, a copy with 2 plain children counts 3 + 2 = 5; a copy of a
        // faulty template starts from 1 instead.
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
    // Templates are built as trees of their own, so each counts here in addition to its copies in
    // the scene.
    for (const TemplateDef& definition : templates) {
        count = CappedSum(count, definition.objectCount);
    }
    return count;
}

}  // namespace engine::level
