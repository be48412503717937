#pragma once

#include <string>
#include <string_view>

#include "engine/level/ChildLookup.h"
#include "engine/level/TemplateHolders.h"

namespace engine::types {
class TypeRegistry;
}  // namespace engine::types

namespace engine::level {

class Diagnostics;
struct LevelData;
struct ObjectDef;
struct Reference;

// Resolves every reference of a level against its definitions, through indices by name: object
// paths to child indices, template and asset names to indices, and checks that a referenced object has the
// component the field needs.
class ReferenceResolver {
public:
    ReferenceResolver(const types::TypeRegistry& registry, LevelData& data, Diagnostics& diagnostics)
        : registry_(registry), data_(data), diagnostics_(diagnostics), children_(data), holders_(data) {}

    void ResolveAll();

private:
    void ResolveTemplate(Reference& reference);
    void ResolveAsset(Reference& reference);
    const ObjectDef* ResolvePath(Reference& reference);
    void ResolveComponent(Reference& reference, const ObjectDef& object);

    const types::TypeRegistry& registry_;
    LevelData& data_;
    Diagnostics& diagnostics_;
    ChildLookup children_;
    TemplateHolders holders_;
};

}  // namespace engine::level
