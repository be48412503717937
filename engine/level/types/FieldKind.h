#pragma once

#include <functional>
#include <string>

#include "engine/level/Json.h"

namespace engine {
class CloneMap;
}

namespace engine::level {
class JsonPlace;
class ReadContext;
class Resolver;
}  // namespace engine::level

namespace engine::types {

// Writes one checked value into its member while a level is built. Made by FieldKind::Read, so
// that building cannot fail once reading succeeded.
using ValueWriter = std::function<void(void* member, const level::Resolver& resolver)>;

// How values of one C++ type are read from level data and copied between instances. One exists
// per member type; it is deduced from the member when a field is registered (see KindOf).
class FieldKind {
public:
    virtual ~FieldKind() = default;
    // What level data must hold, for messages: "an integer", "a list of CarJobType".
    virtual std::string Expected() const = 0;
    // Checks `value`. Returns how to write it, or an empty writer after reporting to `context`.
    virtual ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                             level::ReadContext& context) const = 0;
    // Copies the member of an original into its copy, mapping references into the copied tree.
    virtual void Copy(const void* from, void* to, const CloneMap& map) const = 0;
};

}  // namespace engine::types
