#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::level {

struct LevelData;
struct ObjectDef;

// Finds scene roots and children by name, through copies of templates as through any children,
// with an index per object made the first time a path passes it: resolving a path costs one
// look-up per name, however many siblings there are.
class ChildLookup {
public:
    struct Found {
        const ObjectDef* object = nullptr;  // the last one of that name
        std::uint32_t index = 0;            // its place among the children as built
        std::size_t count = 0;              // how many have the name
    };

    explicit ChildLookup(const LevelData& data);

    Found Root(std::string_view name) const;
    Found Child(const ObjectDef& parent, std::string_view name);

    // For suggestions when a name is not found.
    std::vector<std::string> RootNames() const;
    std::vector<std::string> ChildNames(const ObjectDef& parent) const;

private:
    struct Entry {
        std::uint32_t index;
        std::size_t count;
    };
    using Names = std::unordered_map<std::string_view, Entry>;

    // The object's own children, not those its template gives it.
    const Names& OwnChildren(const ObjectDef& object);

    const LevelData& data_;
    Names roots_;
    std::unordered_map<const ObjectDef*, Names> ownChildren_;
};

}  // namespace engine::level
