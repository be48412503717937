/*
 * Turns the JSON of a level into LevelData in passes that depend on each other. Parse checks the
 * header and stops there if it is wrong; otherwise it reads assets, templates and scene, then
 * marks badly nested templates, counts objects and resolves references over the whole result.
 * Objects from templates and scene alike go through ReadObject, which calls itself for children
 * and ReadComponents for components. Problems go to the shared Diagnostics while reading carries
 * on, so half-read entries may sit in data_; the test at the end of Parse keeps them from the
 * caller.
 */
#include "engine/level/LevelParser.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonDocument.h"
#include "engine/level/JsonPlace.h"
#include "engine/level/JsonPointer.h"
#include "engine/level/MessageText.h"
#include "engine/level/NameSuggestion.h"
#include "engine/level/NestingCheck.h"
#include "engine/level/ReferenceResolver.h"
#include "engine/level/ValueReader.h"
#include "engine/level/types/TypeRegistry.h"

namespace engine::level {

namespace {

constexpr int MAX_LAYER = 31;

// These lists both judge keys and feed the suggestions, so a key that a reader below starts to use
// must be added here too, or files using it are refused.
const std::vector<std::string> DOCUMENT_KEYS = {"format", "version", "scene", "templates", "assets"};
const std::vector<std::string> OBJECT_KEYS = {"name",     "active", "layer",      "tag",      "position",
                                              "rotation", "scale",  "components", "children", "template"};
const std::vector<std::string> COMPONENT_KEYS = {"type", "enabled", "fields"};
const std::vector<std::string> ASSET_KEYS = {"type", "fields"};

// Reports keys outside `known`; true when there were none.
bool KnownKeys(const Json& object, const std::vector<std::string>& known, const JsonPlace& place,
               const std::string& what, ReadContext& context) {
    bool ok = true;
    for (const auto& [key, unused] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            context.Error(JsonPlace(place, key), "unknown key " + MessageText::Quoted(key) + " in " + what +
                                                     NameSuggestion::DidYouMean(key, known));
            ok = false;
        }
    }
    return ok;
}

// Reads `object[key]` with `read` when present; none when absent or wrong (after reporting).
template <class Read>
auto Optional(const Json& object, const char* key, const JsonPlace& place, Read read)
    -> decltype(read(object, place)) {
    // `read` must return an optional, since its result type is also this function's and has to
    // accept nullopt.
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    return read(*it, JsonPlace(place, key));
}

std::vector<std::string> AssetTypeNames(const types::TypeRegistry& registry) {
    std::vector<std::string> names;
    for (const std::string& name : registry.RecordNames()) {
        if (registry.FindRecord(name)->CanBeAsset()) {
            names.push_back(name);
        }
    }
    return names;
}

}  // namespace

LevelParser::LevelParser(const types::TypeRegistry& registry, Diagnostics& diagnostics)
    : registry_(registry), diagnostics_(diagnostics) {}

std::optional<LevelData> LevelParser::Parse(std::string_view text) {
    const std::optional<Json> document = JsonDocument::Parse(text, diagnostics_);
    if (!document || !ReadHeader(*document)) {
        return std::nullopt;
    }
    ReadContext context(diagnostics_, data_.references);
    KnownKeys(*document, DOCUMENT_KEYS, JsonPlace(""), "a level", context);

    // Names first, so that anything may name a template or asset defined further down.
    const auto assets = document->find("assets");
    const auto templates = document->find("templates");
    if (assets != document->end()) {
        ReadAssets(*assets, context);
    }
    if (templates != document->end()) {
        ReadTemplates(*templates, context);
    }
    const auto scene = document->find("scene");
    if (scene == document->end()) {
        context.Error(JsonPlace(""), "missing \"scene\": a list of the scene's root objects");
    } else {
        ReadScene(*scene, context);
    }

    // Must come before any walk that expands copies: LevelData::ForEachLayer stops only at
    // templates marked faulty, so a template whose root is a copy of itself would recurse without
    // end.
    NestingCheck::Mark(data_, diagnostics_);
    // The count stops at MAX_OBJECTS + 1, so a level of a million objects yields 100001, which is
    // enough to fail the test; the message therefore names the limit, not the total.
    if (data_.BuiltObjectCount() > LevelData::MAX_OBJECTS) {
        diagnostics_.AddForFile("the level would build more than " + std::to_string(LevelData::MAX_OBJECTS) +
                                " objects, templates and scene together");
    }
    // Runs even after earlier errors, so that one attempt reports bad references along with the
    // rest.
    ReferenceResolver(registry_, data_, diagnostics_).ResolveAll();
    if (!diagnostics_.Empty()) {
        return std::nullopt;
    }
    // data_ is a member, so without the move it would be copied. The move leaves it spent, and a
    // failed parse leaves partial entries in it, so a parser serves for one text.
    return std::move(data_);
}

// Decides whether the rest is worth reading. The version is looked at only once the format is
// right, so a foreign JSON object gets one message about its format and none about its version.
bool LevelParser::ReadHeader(const Json& document) {
    if (!document.is_object()) {
        diagnostics_.AddForFile(
            "expected a level (a JSON object with \"format\", \"version\" and \"scene\")");
        return false;
    }
    const auto format = document.find("format");
    const auto version = document.find("version");
    std::string expectedFormat;  // built piece by piece for the same GCC 12 -Wrestrict false alarm
    expectedFormat.append(1, '"').append(FORMAT).append(1, '"');
    bool ok = true;
    if (format == document.end()) {
        diagnostics_.AddForFile("missing \"format\": " + expectedFormat + "; this is not a level file");
        ok = false;
    } else if (!format->is_string() || format->get<std::string>() != FORMAT) {
        diagnostics_.Add("/format",
                         "expected " + expectedFormat + ", found " + ReadContext::Describe(*format));
        ok = false;
    }
    if (!ok) {
        return false;
    }
    if (version == document.end()) {
        diagnostics_.AddForFile("missing \"version\": " + std::to_string(VERSION));
        return false;
    }
    // The kind is tested before get, which throws when the value is not a number. The library
    // stores 1.0 as a float, so that is refused as well as 2 or "1".
    if (!version->is_number_integer() || version->get<std::int64_t>() != VERSION) {
        diagnostics_.Add("/version", "unsupported version " + ReadContext::Describe(*version) +
                                         "; this build reads version " + std::to_string(VERSION));
        return false;
    }
    return true;
}

// Every entry is stored, even a faulty one with a null type, so its name can still be looked up.
// The null type never reaches LevelBuilder, because the error reported with it makes Parse return
// nothing.
void LevelParser::ReadAssets(const Json& assets, ReadContext& context) {
    if (!assets.is_object()) {
        context.Mismatch(JsonPlace("/assets"), "an object of named assets", assets);
        return;
    }
    for (const auto& [name, value] : assets.items()) {
        const std::string pointer = JsonPointer::Append("/assets", name);
        AssetDef asset{name, pointer, nullptr, {}};
        const JsonPlace place(pointer);
        if (!value.is_object()) {
            context.Mismatch(place, R"(an asset {"type": TYPE, "fields": {...}})", value);
        } else if (KnownKeys(value, ASSET_KEYS, place, "an asset", context)) {
            const auto type = Optional(value, "type", place, [&](const Json& v, const JsonPlace& at) {
                return ValueReader::Text(v, at, context);
            });
            // Looks for the key itself: a type of the wrong kind has already been reported through
            // Optional and must not be called missing as well.
            if (!value.contains("type")) {
                context.Error(place, "missing \"type\": the record type of the asset");
            } else if (type) {
                asset.type = registry_.FindRecord(*type);
                if (asset.type == nullptr || !asset.type->CanBeAsset()) {
                    asset.type = nullptr;
                    context.Error(JsonPlace(place, "type"),
                                  "unknown asset type " + MessageText::Quoted(*type) +
                                      NameSuggestion::DidYouMean(*type, AssetTypeNames(registry_)));
                } else if (value.contains("fields")) {
                    context.ReadFields(*asset.type, value.at("fields"), JsonPlace(place, "fields"),
                                       asset.writes);
                }
            }
        }
        data_.assetsByName.emplace(name, static_cast<int>(data_.assets.size()));
        data_.assets.push_back(std::move(asset));
    }
}

void LevelParser::ReadTemplates(const Json& templates, ReadContext& context) {
    if (!templates.is_object()) {
        context.Mismatch(JsonPlace("/templates"), "an object of named templates", templates);
        return;
    }
    // First pass: every name gets its index and an empty root before any body is read, since
    // ReadObject looks templates up at once. If A comes first and holds a copy of B, the second
    // entry, that copy gets index 1 although B is still unread.
    for (const auto& [name, value] : templates.items()) {
        data_.templatesByName.emplace(name, static_cast<int>(data_.templates.size()));
        data_.templates.push_back({name, JsonPointer::Append("/templates", name), {}, false});
    }
    std::size_t i = 0;
    for (const auto& [name, value] : templates.items()) {
        // The second pass meets the names in the same order, so i matches the entry. Nothing below
        // grows data_.templates, so this reference stays valid through ReadObject.
        TemplateDef& definition = data_.templates[i];
        context.SetScope(static_cast<int>(i++));
        if (auto root = ReadObject(value, definition.pointer, true, context)) {
            // This also names a root that is itself a copy, which would otherwise keep the name of
            // the template it copies.
            if (!root->name) {
                root->name = definition.name;
            }
            definition.root = std::move(*root);
        }
    }
    context.SetScope(-1);
}

void LevelParser::ReadScene(const Json& scene, ReadContext& context) {
    if (!scene.is_array()) {
        context.Mismatch(JsonPlace("/scene"), "a list of root objects", scene);
        return;
    }
    // An entry that is not an object is left out, but i still counts it, so the pointers of later
    // roots match the file.
    for (std::size_t i = 0; i < scene.size(); ++i) {
        if (auto root = ReadObject(scene[i], JsonPointer::Append("/scene", i), false, context)) {
            data_.scene.push_back(std::move(*root));
        }
    }
}

// Returns none only when the value is not an object. Other problems are reported and the object is
// still returned with what could be read, so that its components and children are checked in the
// same run.
std::optional<ObjectDef> LevelParser::ReadObject(const Json& value, const std::string& pointer,
                                                 bool isTemplateRoot, ReadContext& context) {
    if (!value.is_object()) {
        context.Mismatch(JsonPlace(pointer), "an object", value);
        return std::nullopt;
    }
    const JsonPlace place(pointer);
    KnownKeys(value, OBJECT_KEYS, place, "an object", context);
    ObjectDef object;
    object.pointer = pointer;
    const auto text = [&](const Json& v, const JsonPlace& at) { return ValueReader::Text(v, at, context); };
    const auto vector = [&](const Json& v, const JsonPlace& at) {
        return ValueReader::Vector3(v, at, context);
    };

    if (const auto templateName = Optional(value, "template", place, text)) {
        object.templateIndex = data_.TemplateIndex(*templateName);
        // A negative index also stands for a plain object; the error reported here keeps an
        // unknown template from being built as one.
        if (object.templateIndex < 0) {
            context.Error(JsonPlace(place, "template"),
                          "unknown template " + MessageText::Quoted(*templateName) +
                              NameSuggestion::DidYouMean(*templateName, data_.TemplateNames()));
        }
    }
    object.name = Optional(value, "name", place, text);
    if (object.name && object.name->empty()) {
        context.Error(JsonPlace(place, "name"), "an object name must not be empty");
    } else if (object.name && object.name->find('/') != std::string::npos) {
        context.Error(JsonPlace(place, "name"), "an object name must not contain '/' (paths use it)");
    }
    // Asks for the key, not for templateIndex, so that a copy of an unknown template draws one
    // error and not a second about its name.
    if (!object.name && !isTemplateRoot && !value.contains("template")) {
        context.Error(place, "missing \"name\"");
    }
    object.active = Optional(value, "active", place, [&](const Json& v, const JsonPlace& at) {
        return ValueReader::Bool(v, at, context);
    });
    object.layer = Optional(value, "layer", place, [&](const Json& v, const JsonPlace& at) {
        const auto layer = ValueReader::Integer(v, at, context, 0, MAX_LAYER);
        return layer ? std::optional<int>(static_cast<int>(*layer)) : std::nullopt;
    });
    object.tag = Optional(value, "tag", place, text);
    object.position = Optional(value, "position", place, vector);
    object.rotation = Optional(value, "rotation", place, [&](const Json& v, const JsonPlace& at) {
        return ValueReader::Euler(v, at, context);
    });
    object.scale = Optional(value, "scale", place, vector);

    if (const auto components = value.find("components"); components != value.end()) {
        ReadComponents(*components, JsonPlace(place, "components"), object, context);
    }
    if (const auto children = value.find("children"); children != value.end()) {
        // Written out in full, since each child keeps its pointer in ObjectDef beyond this call,
        // which a JsonPlace cannot do. The third child of the first scene root is at
        // /scene/0/children/2.
        const std::string at = JsonPointer::Append(pointer, "children");
        if (!children->is_array()) {
            context.Mismatch(JsonPlace(at), "a list of child objects", *children);
        } else {
            object.children.reserve(children->size());
            for (std::size_t i = 0; i < children->size(); ++i) {
                if (auto child = ReadObject((*children)[i], JsonPointer::Append(at, i), false, context)) {
                    object.children.push_back(std::move(*child));
                }
            }
        }
    }
    return object;
}

// Reads each entry on its own: one that is not an object, or has no usable type, is reported and
// skipped while the others are still read. The order of the list is kept, and LevelBuilder
// attaches components in that order.
void LevelParser::ReadComponents(const Json& value, const JsonPlace& place, ObjectDef& object,
                                 ReadContext& context) {
    if (!value.is_array()) {
        context.Mismatch(place, R"(a list of components {"type": TYPE, "fields": {...}})", value);
        return;
    }
    object.components.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const JsonPlace at(place, i);
        const Json& entry = value[i];
        if (!entry.is_object()) {
            context.Mismatch(at, R"(a component {"type": TYPE, "fields": {...}})", entry);
            continue;
        }
        KnownKeys(entry, COMPONENT_KEYS, at, "a component", context);
        if (!entry.contains("type")) {
            context.Error(at, "missing \"type\": the component type");
            continue;
        }
        const auto typeName = ValueReader::Text(entry.at("type"), JsonPlace(at, "type"), context);
        if (!typeName) {
            continue;
        }
        ComponentDef component;
        component.type = registry_.FindComponent(*typeName);
        // Field values are read against the type, so without one the rest of the entry is skipped.
        if (component.type == nullptr) {
            context.Error(JsonPlace(at, "type"),
                          "unknown component type " + MessageText::Quoted(*typeName) +
                              NameSuggestion::DidYouMean(*typeName, registry_.ComponentNames()));
            continue;
        }
        if (const auto enabled = Optional(entry, "enabled", at, [&](const Json& v, const JsonPlace& p) {
                return ValueReader::Bool(v, p, context);
            })) {
            component.enabled = *enabled;
        }
        // Without "fields" the writes stay empty and the component keeps the values it was created
        // with.
        if (const auto fields = entry.find("fields"); fields != entry.end()) {
            context.ReadFields(*component.type, *fields, JsonPlace(at, "fields"), component.writes);
        }
        object.components.push_back(std::move(component));
    }
}

}  // namespace engine::level
