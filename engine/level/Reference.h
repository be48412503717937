#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace engine::types {
class StructType;
}  // namespace engine::types

namespace engine::level {

// A reference written in level data, as read and then as resolved against the level's objects.
struct Reference {
    enum class Target { Object, Template, Asset };

    // As written.
    Target target = Target::Object;
    std::string pointer;  // where it is written, for messages
    std::string path;     // object path, or the template or asset name
    std::string componentName;
    // Component references: whether a component suits the field, and the field's type for messages.
    bool (*accepts)(const Component&) = nullptr;
    const types::StructType* acceptedType = nullptr;
    // Asset references: the record type of the field.
    const types::StructType* assetType = nullptr;
    // Template the reference is written in; -1 in the scene or an asset.
    int scope = -1;

    // As resolved.
    bool relative = false;  // from the root of the tree being built rather than from a scene root
    int index = -1;         // scene root, template or asset index
    std::vector<std::uint32_t> childPath;
    const types::StructType* component = nullptr;  // the named component type, when named
    std::vector<void* (*)(void*)> upcasts;         // asset to the field's type
};

}  // namespace engine::level
