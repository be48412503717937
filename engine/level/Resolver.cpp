/*
 * Follows resolved references into the objects and assets of a level under construction. An id
 * picks the reference, its index or the scope root gives the starting point, and the child path
 * leads on from there; ComponentOf builds on Object. The tables are held by reference, so they
 * must outlive the resolver.
 */
#include "engine/level/Resolver.h"

#include <stdexcept>

#include "engine/level/Reference.h"
#include "engine/level/types/StructType.h"
#include "engine/scene/SceneObject.h"

namespace engine::level {

SceneObject* Resolver::Object(int id) const {
    const Reference& reference = references_.at(static_cast<std::size_t>(id));
    switch (reference.target) {
        case Reference::Target::Template:
            return templateRoots_.at(static_cast<std::size_t>(reference.index));
        case Reference::Target::Asset:
            throw std::logic_error("an asset reference read as an object");
        case Reference::Target::Object:
            break;
    }
    SceneObject* object =
        reference.relative ? scopeRoot_ : sceneRoots_.at(static_cast<std::size_t>(reference.index));
    // An empty path returns the starting object itself, as for "." in a template.
    for (const std::uint32_t child : reference.childPath) {
        object = &object->Node().Child(child).Object();
    }
    return object;
}

Component* Resolver::ComponentOf(int id) const {
    const Reference& reference = references_.at(static_cast<std::size_t>(id));
    const SceneObject* object = Object(id);
    for (const auto& component : object->Components()) {
        // A named type is compared with the component's exact dynamic type; otherwise the first
        // component the field accepts wins.
        const bool match = reference.component != nullptr
                               ? std::type_index(typeid(*component)) == reference.component->Type()
                               : reference.accepts(*component);
        if (match) {
            return component.get();
        }
    }
    // Resolution checked the component against the same definitions the objects were built from.
    throw std::logic_error("resolved component missing on " + object->Name());
}

void* Resolver::Asset(int id) const {
    const Reference& reference = references_.at(static_cast<std::size_t>(id));
    void* asset = assets_.at(static_cast<std::size_t>(reference.index));
    // Each step converts a void pointer to the next type, since a base may lie at another address
    // than the whole object.
    for (const auto upcast : reference.upcasts) {
        asset = upcast(asset);
    }
    return asset;
}

}  // namespace engine::level
