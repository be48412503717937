#pragma once

#include <string>
#include <string_view>

namespace engine::types {
class TypeRegistry;
}  // namespace engine::types

namespace engine::level {

class Diagnostics;
struct LevelData;
struct ObjectDef;
struct Reference;

// Resolves every reference of a level against its definitions: object paths to child indices,
// template and asset names to indices, and checks that a referenced object has the component the
// field needs.
class ReferenceResolver {
public:
    ReferenceResolver(const types::TypeRegistry& registry, LevelData& data, Diagnostics& diagnostics)
        : registry_(registry), data_(data), diagnostics_(diagnostics) {}

    void ResolveAll();

private:
    void ResolveTemplate(Reference& reference);
    void ResolveAsset(Reference& reference);
    const ObjectDef* ResolvePath(Reference& reference);
    void ResolveComponent(Reference& reference, const ObjectDef& object);

    const types::TypeRegistry& registry_;
    LevelData& data_;
    Diagnostics& diagnostics_;
};

}  // namespace engine::level
