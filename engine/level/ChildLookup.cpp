/*
 * Finds level objects by name through hash indexes that map a name to its last place and its
 * number of uses. Roots are indexed on construction, children per object on first use. The indexes
 * hold object addresses and views of names, so the level data must outlive the lookup and stay
 * unchanged.
 */
#include "engine/level/ChildLookup.h"

#include "engine/level/LevelData.h"
#include "engine/level/NameSuggestion.h"

namespace engine::level {

ChildLookup::ChildLookup(const LevelData& data) : data_(data) {
    for (std::size_t i = 0; i < data.scene.size(); ++i) {
        // A repeated name keeps its entry while the index moves on: roots A, B, A leave A with
        // index 2 and count 2.
        Entry& entry = roots_.try_emplace(data.EffectiveName(data.scene[i]), Entry{0, 0}).first->second;
        entry.index = static_cast<std::uint32_t>(i);
        entry.count += 1;
    }
}

ChildLookup::Found ChildLookup::Root(std::string_view name) const {
    const auto it = roots_.find(name);
    if (it == roots_.end()) {
        return {};
    }
    return {&data_.scene[it->second.index], it->second.index, it->second.count};
}

// Children of all layers are numbered in one run, in the order the layers are visited. If the
// first layer has 3 children and the second has the name at 1, the index is 3 + 1 = 4. A later
// layer's match replaces an earlier one, while the counts add up.
ChildLookup::Found ChildLookup::Child(const ObjectDef& parent, std::string_view name) {
    Found found;
    std::size_t offset = 0;
    data_.ForEachLayer(parent, [&](const ObjectDef& layer) {
        const Names& names = OwnChildren(layer);
        if (const auto it = names.find(name); it != names.end()) {
            found.object = &layer.children[it->second.index];
            found.index = static_cast<std::uint32_t>(offset + it->second.index);
            found.count += it->second.count;
        }
        offset += layer.children.size();
    });
    return found;
}

std::vector<std::string> ChildLookup::RootNames() const {
    std::vector<std::string> names;
    if (data_.scene.size() > NameSuggestion::MAX_CANDIDATES) {
        return names;  // too many to guess among
    }
    for (const ObjectDef& root : data_.scene) {
        names.emplace_back(data_.EffectiveName(root));
    }
    return names;
}

std::vector<std::string> ChildLookup::ChildNames(const ObjectDef& parent) const {
    std::vector<std::string> names;
    std::size_t count = 0;
    // Counted first, so that no names are collected for an object with too many children.
    data_.ForEachLayer(parent, [&](const ObjectDef& layer) { count += layer.children.size(); });
    if (count > NameSuggestion::MAX_CANDIDATES) {
        return names;  // too many to guess among
    }
    data_.ForEachLayer(parent, [&](const ObjectDef& layer) {
        for (const ObjectDef& child : layer.children) {
            names.emplace_back(data_.EffectiveName(child));
        }
    });
    return names;
}

const ChildLookup::Names& ChildLookup::OwnChildren(const ObjectDef& object) {
    // An object without children gets an empty index, which also marks it as done.
    const auto [it, added] = ownChildren_.try_emplace(&object);
    if (added) {
        for (std::size_t i = 0; i < object.children.size(); ++i) {
            Entry& entry =
                it->second.try_emplace(data_.EffectiveName(object.children[i]), Entry{0, 0}).first->second;
            entry.index = static_cast<std::uint32_t>(i);
            entry.count += 1;
        }
    }
    return it->second;
}

}  // namespace engine::level
