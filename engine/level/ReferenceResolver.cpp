/*
 * Binds each reference read from a level to the definition it names, by filling in the indices
 * that Resolver later follows in the built objects. ResolveAll goes through the list once and
 * branches on the target; an object reference has its path walked first, and the object found
 * there is then checked for the component the field needs. Failures become diagnostics and the
 * loop goes on to the next reference. It works on definitions alone, so templates, assets and
 * scene must be in the level data before it runs.
 */
#include "engine/level/ReferenceResolver.h"

#include <vector>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonPointer.h"
#include "engine/level/LevelData.h"
#include "engine/level/MessageText.h"
#include "engine/level/NameSuggestion.h"
#include "engine/level/types/StructType.h"
#include "engine/level/types/TypeRegistry.h"

namespace engine::level {

namespace {

// Gives one segment more than there are slashes: "a/b" gives two, "a//b" three with an empty one
// in the middle, and an empty string a single empty one. The result therefore has at least one
// element, which lets ResolvePath call front(). The segments are views into `path`, and the
// messages of ResolvePath depend on that.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> segments;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        segments.push_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) {
            return segments;
        }
        start = slash + 1;
    }
}

}  // namespace

void ReferenceResolver::ResolveAll() {
    for (Reference& reference : data_.references) {
        switch (reference.target) {
            case Reference::Target::Template:
                ResolveTemplate(reference);
                break;
            case Reference::Target::Asset:
                ResolveAsset(reference);
                break;
            case Reference::Target::Object:
                // ResolvePath returns null once it has reported a bad path, so no second message
                // about a component follows. A null `accepts` means the field takes the object
                // itself, and there is no component to check.
                if (const ObjectDef* object = ResolvePath(reference);
                    object != nullptr && reference.accepts != nullptr) {
                    ResolveComponent(reference, *object);
                }
                break;
        }
    }
}

void ReferenceResolver::ResolveTemplate(Reference& reference) {
    // A negative index means the name is unknown. That case comes first because Holds below needs
    // a real template index; likewise, the scope is tested before it is used as an index.
    reference.index = data_.TemplateIndex(reference.path);
    if (reference.index < 0) {
        diagnostics_.Add(JsonPointer::Append(reference.pointer, "template"),
                         "unknown template " + MessageText::Quoted(reference.path) +
                             NameSuggestion::DidYouMean(reference.path, data_.TemplateNames()));
    } else if (reference.index == reference.scope) {
        // Copies map every reference into the copied tree, so this would name each copy instead.
        diagnostics_.Add(JsonPointer::Append(reference.pointer, "template"),
                         "template " + MessageText::Quoted(reference.path) +
                             " names itself; inside it, its root is {\"object\": \".\"}");
    } else if (reference.scope >= 0 && holders_.Holds(reference.index, reference.scope)) {
        // The same inside a copy of this template that the named one holds.
        const std::string& scope = data_.templates[static_cast<std::size_t>(reference.scope)].name;
        diagnostics_.Add(JsonPointer::Append(reference.pointer, "template"),
                         "template " + MessageText::Quoted(reference.path) + " holds a copy of " +
                             MessageText::Quoted(scope) + ", so in copies of " +
                             MessageText::Quoted(reference.path) +
                             " this would name the copy itself, not the template");
    }
}

void ReferenceResolver::ResolveAsset(Reference& reference) {
    const std::string at = JsonPointer::Append(reference.pointer, "asset");
    reference.index = data_.AssetIndex(reference.path);
    if (reference.index < 0) {
        diagnostics_.Add(at, "unknown asset " + MessageText::Quoted(reference.path) +
                                 NameSuggestion::DidYouMean(reference.path, data_.AssetNames()));
        return;
    }
    const types::StructType* type = data_.assets[static_cast<std::size_t>(reference.index)].type;
    // An asset with a null type skips this check. PathTo also fills `upcasts`, the casts
    // Resolver::Asset applies in order to get from the asset's own type to the field's type.
    if (type != nullptr && !type->PathTo(*reference.assetType, reference.upcasts)) {
        diagnostics_.Add(at, "asset " + MessageText::Quoted(reference.path) + " is a " + type->Name() +
                                 ", not a " + reference.assetType->Name());
    }
}

// Walks the path through the definitions and records child indices as it goes. On null the error
// has been reported, and `childPath` may hold the steps taken before the failure. The path must
// not be empty, as its first character is read unchecked.
const ObjectDef* ReferenceResolver::ResolvePath(Reference& reference) {
    const auto at = [&] { return JsonPointer::Append(reference.pointer, "object"); };
    const std::string_view path = reference.path;
    std::vector<std::string_view> segments;
    const ObjectDef* current = nullptr;
    // A leading slash starts at a scene root: "/Ship/Gun/Barrel" splits into Ship, Gun and Barrel.
    // Ship sets `index`, and the other two each add an entry to `childPath`.
    if (path.front() == '/') {
        segments = Split(path.substr(1));
        const std::string_view rootName = segments.front();
        const ChildLookup::Found root = children_.Root(rootName);
        // Only a single match will do. With several roots of one name, taking the first would bind
        // the reference to an arbitrary one.
        if (root.count != 1) {
            diagnostics_.Add(at(), root.count == 0
                                       ? "no scene root object named " + MessageText::Quoted(rootName) +
                                             NameSuggestion::DidYouMean(rootName, children_.RootNames())
                                       : std::to_string(root.count) + " scene root objects are named " +
                                             MessageText::Quoted(rootName) + "; the path is ambiguous");
            return nullptr;
        }
        reference.index = static_cast<int>(root.index);
        current = root.object;
        // The root is already held in `index`, so the loop below must see only the names under it.
        segments.erase(segments.begin());
    } else {
        if (reference.scope < 0) {
            diagnostics_.Add(at(),
                             "relative path " + MessageText::Quoted(path) +
                                 " outside a template; paths in the scene and in assets start with \"/\"");
            return nullptr;
        }
        // No root index is set here: Resolver starts from the root of the copy being built, so one
        // reference serves every copy of the template.
        reference.relative = true;
        current = &data_.templates[static_cast<std::size_t>(reference.scope)].root;
        // For "." the segments stay empty, the loop below does nothing, and the template's root
        // itself is returned.
        if (path != ".") {
            segments = Split(path);
        }
    }

    // The part of the path before `segment`, for messages.
    const auto walked = [&](std::string_view segment) {
        // The subtraction works because each segment points into the text of `path`. In
        // "/Ship/Gun/Barrel", Barrel starts at offset 10, and the 9 characters before its slash
        // give "/Ship/Gun". Offset 0 occurs only for the first name of a relative path, where the
        // parent is the template's root, shown as ".".
        const auto before = static_cast<std::size_t>(segment.data() - path.data());
        return before == 0 ? std::string_view(".") : path.substr(0, before - 1);
    };
    for (const std::string_view segment : segments) {
        // Comes from a doubled or trailing slash, as in "/Ship//Gun" or "/Ship/".
        if (segment.empty()) {
            diagnostics_.Add(at(), "empty object name in path " + MessageText::Quoted(path));
            return nullptr;
        }
        const ChildLookup::Found child = children_.Child(*current, segment);
        if (child.count != 1) {
            diagnostics_.Add(
                at(), child.count == 0
                          ? MessageText::Quoted(walked(segment)) + " has no child named " +
                                MessageText::Quoted(segment) +
                                NameSuggestion::DidYouMean(segment, children_.ChildNames(*current))
                          : MessageText::Quoted(walked(segment)) + " has " + std::to_string(child.count) +
                                " children named " + MessageText::Quoted(segment) +
                                "; the path is ambiguous");
            return nullptr;
        }
        // Resolver replays these indices on the built nodes, so children must be built in the
        // order that ChildLookup numbers them.
        reference.childPath.push_back(child.index);
        current = child.object;
    }
    return current;
}

// With a component name, the type must exist, suit the field and be on the object. Without one,
// any component the field accepts will do.
void ReferenceResolver::ResolveComponent(Reference& reference, const ObjectDef& object) {
    if (!reference.componentName.empty()) {
        reference.component = registry_.FindComponent(reference.componentName);
        if (reference.component == nullptr) {
            diagnostics_.Add(
                JsonPointer::Append(reference.pointer, "component"),
                "unknown component type " + MessageText::Quoted(reference.componentName) +
                    NameSuggestion::DidYouMean(reference.componentName, registry_.ComponentNames()));
            return;
        }
        // The prototype stands in for a real component, so the type can be tested before any
        // object is built.
        if (!reference.accepts(reference.component->Prototype())) {
            diagnostics_.Add(
                JsonPointer::Append(reference.pointer, "component"),
                "a " + reference.componentName + " is not a " + reference.acceptedType->DisplayName());
            return;
        }
    }
    bool found = false;
    // Components are gathered from each layer ForEachLayer visits, not just from the object's own
    // list. A named type must match exactly, so a component of a derived type does not count;
    // Resolver::ComponentOf compares in the same way.
    data_.ForEachLayer(object, [&](const ObjectDef& layer) {
        for (const ComponentDef& component : layer.components) {
            found =
                found || (reference.component != nullptr ? component.type == reference.component
                                                         : reference.accepts(component.type->Prototype()));
        }
    });
    if (!found) {
        diagnostics_.Add(JsonPointer::Append(reference.pointer, "object"),
                         "object " + MessageText::Quoted(reference.path) + " has no " +
                             (reference.component != nullptr ? reference.component->Name()
                                                             : reference.acceptedType->DisplayName()));
    }
}

}  // namespace engine::level
