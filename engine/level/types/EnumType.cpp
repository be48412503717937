/*
 * Searches an enumeration's name and value pairs from front to back, so the first of two equal
 * names wins; ValueNames keeps that same order.
 */
#include "engine/level/types/EnumType.h"

namespace engine::types {

std::optional<std::int64_t> EnumType::Find(std::string_view valueName) const {
    for (const auto& [name, value] : values_) {
        if (name == valueName) {
            return value;
        }
    }
    return std::nullopt;
}

std::vector<std::string> EnumType::ValueNames() const {
    std::vector<std::string> names;
    for (const auto& value : values_) {
        names.push_back(value.first);
    }
    return names;
}

}  // namespace engine::types
