#pragma once

#include <string>

#include "engine/level/types/FieldKind.h"

namespace engine::types {

class TypeTable;

// LevelCallbackList: a JSON array of calls, each naming an object, a component type on it, a
// method that type registers as callable and, when the method takes one, its argument.
class LevelCallbackKind final : public FieldKind {
public:
    explicit LevelCallbackKind(const TypeTable& table) : table_(table) {}

    std::string Expected() const override;
    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override;
    void Copy(const void* from, void* to, const CloneMap& map) const override;

private:
    struct Entry;
    // One call; false after reporting what is wrong with it.
    bool ReadEntry(const level::Json& value, const level::JsonPlace& place, level::ReadContext& context,
                   Entry& entry) const;
    // The arguments the entry's method takes; false after reporting what is wrong with them.
    bool ReadArguments(const level::Json& value, const level::JsonPlace& place, level::ReadContext& context,
                       const std::string& methodName, Entry& entry) const;

    const TypeTable& table_;
};

}  // namespace engine::types
