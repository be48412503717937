#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine::types {

// An enumeration known to the level data: its name and the names of its values.
class EnumType {
public:
    explicit EnumType(std::type_index type) : type_(type) {}

    std::type_index Type() const { return type_; }
    const std::string& Name() const { return name_; }
    bool IsRegistered() const { return registered_; }
    std::optional<std::int64_t> Find(std::string_view valueName) const;
    std::vector<std::string> ValueNames() const;

private:
    friend class TypeTable;

    std::type_index type_;
    std::string name_;
    bool registered_ = false;
    std::vector<std::pair<std::string, std::int64_t>> values_;
};

}  // namespace engine::types
