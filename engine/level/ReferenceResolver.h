#pragma once

#include <string>
#include <string_view>

namespace engine::level {

class Diagnostics;
class TypeRegistry;
struct LevelData;
struct ObjectDef;
struct Reference;

// Resolves every reference of a level against its definitions: object paths to child indices,
// template and asset names to indices, and checks that a referenced object has the component the
// field needs.
class ReferenceResolver {
public:
    ReferenceResolver(const TypeRegistry& registry, LevelData& data, Diagnostics& diagnostics)
        : registry_(registry), data_(data), diagnostics_(diagnostics) {}

    void ResolveAll();

private:
    void ResolveTemplate(Reference& reference);
    void ResolveAsset(Reference& reference);
    const ObjectDef* ResolvePath(Reference& reference);
    void ResolveComponent(Reference& reference, const ObjectDef& object);

    const TypeRegistry& registry_;
    LevelData& data_;
    Diagnostics& diagnostics_;
};

}  // namespace engine::level
