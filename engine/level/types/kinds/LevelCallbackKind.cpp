/*
 * Reads, writes and copies lists of calls that level data wires to a component. Read checks the
 * whole list first: ReadEntry finds the component type and its method by name, ReadArguments lets
 * the method's argument kinds parse the values, and the target becomes an id. If everything
 * passes, Read returns a writer that later turns the ids into components and fills the list. A
 * failure anywhere gives an empty writer, so a list is never written in part because of a bad
 * entry.
 */
#include "engine/level/types/kinds/LevelCallbackKind.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/level/JsonPlace.h"
#include "engine/level/NameSuggestion.h"
#include "engine/level/ReadContext.h"
#include "engine/level/Resolver.h"
#include "engine/level/ValueReader.h"
#include "engine/level/types/LevelCallbackList.h"
#include "engine/level/types/TypeTable.h"
#include "engine/scene/ComponentTypes.h"

namespace engine::types {

namespace {

// Serves both the unknown-key check and the spelling suggestions, so a key missing here is
// rejected by ReadEntry.
const std::vector<std::string> KEYS = {"object", "component", "method", "argument", "arguments"};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The component is named by its type, so any component of it will do.
bool AcceptsAny(const Component&) {
    return true;
}

// Gives nullopt for a missing key as well as for a value that is not accepted as text. A missing
// key is reported at the callback itself, since there is no value to point at.
std::optional<std::string> RequiredText(const level::Json& value, const std::string& key,
                                        const level::JsonPlace& place, level::ReadContext& context) {
    if (!value.contains(key)) {
        context.Error(place, "missing " + Quoted(key) + " of this callback");
        return std::nullopt;
    }
    return level::ValueReader::Text(value.at(key), level::JsonPlace(place, key), context);
}

}  // namespace

// One callback between reading and writing. It holds an id and argument writers instead of
// finished values, because the Resolver is available only when the list's writer runs.
struct LevelCallbackKind::Entry {
    int target = -1;
    // Owned by the type's entry in the table, not by this struct.
    const CallableMethod* method = nullptr;
    // One per argument, in order.
    std::vector<ValueWriter> writeArguments;
};

std::string LevelCallbackKind::Expected() const {
    return R"(a list of callbacks {"object": PATH, "component": TYPE, "method": NAME, "argument": VALUE})";
}

ValueWriter LevelCallbackKind::Read(const level::Json& value, const level::JsonPlace& place,
                                    level::ReadContext& context) const {
    if (!value.is_array()) {
        context.Mismatch(place, Expected(), value);
        return {};
    }
    // Sized up front so that each entry is filled in place. An empty array is valid and yields a
    // writer that just clears the list.
    std::vector<Entry> entries(value.size());
    bool ok = true;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // ReadEntry stands left of && so that it runs even after an earlier failure, and one pass
        // reports the errors of several entries.
        ok = ReadEntry(value[i], level::JsonPlace(place, i), context, entries[i]) && ok;
    }
    if (!ok) {
        return {};
    }
    return [entries = std::move(entries)](void* member, const level::Resolver& resolver) {
        auto& list = *static_cast<LevelCallbackList*>(member);
        // The written list replaces what the member held instead of adding to it.
        list.callbacks.clear();
        for (const Entry& entry : entries) {
            LevelCallback& callback = list.callbacks.emplace_back();
            callback.target = resolver.ComponentOf(entry.target);
            callback.method = entry.method;
            // The storage has to exist before the loop below can write its elements.
            callback.argument = entry.method->MakeArgument();
            for (std::size_t i = 0; i < entry.writeArguments.size(); ++i) {
                entry.writeArguments[i](entry.method->Element(callback.argument.get(), i), resolver);
            }
        }
    };
}

// Fills `entry` and returns true only if every part was read. After false the entry may be half
// filled, which is harmless because Read then drops the whole list.
bool LevelCallbackKind::ReadEntry(const level::Json& value, const level::JsonPlace& place,
                                  level::ReadContext& context, Entry& entry) const {
    if (!value.is_object()) {
        context.Mismatch(place, R"(a callback {"object": PATH, "component": TYPE, "method": NAME})", value);
        return false;
    }
    bool ok = true;
    for (const auto& [key, unused] : value.items()) {
        if (std::find(KEYS.begin(), KEYS.end(), key) == KEYS.end()) {
            context.Error(level::JsonPlace(place, key), "unknown key " + Quoted(key) + " of a callback" +
                                                            level::NameSuggestion::DidYouMean(key, KEYS));
            // Reading goes on, so that unknown keys and missing texts are reported together before
            // the return below.
            ok = false;
        }
    }
    const auto componentName = RequiredText(value, "component", place, context);
    const auto methodName = RequiredText(value, "method", place, context);
    // A null object counts as missing: a callback needs a target, while a reference field may be
    // empty.
    if (!value.contains("object") || value.at("object").is_null()) {
        context.Error(place, "missing \"object\" of this callback");
        return false;
    }
    if (!ok || !componentName || !methodName) {
        return false;
    }
    const StructType* type = table_.FindComponent(*componentName);
    if (type == nullptr) {
        context.Error(level::JsonPlace(place, "component"),
                      "unknown component type " + Quoted(*componentName) +
                          level::NameSuggestion::DidYouMean(*componentName, table_.ComponentNames()));
        return false;
    }
    // Has to be set before ReadArguments, which takes the argument kinds from entry.method.
    // Inherited methods are found as well, since Inherit puts them in the derived type's list.
    entry.method = type->FindMethod(*methodName);
    if (entry.method == nullptr) {
        context.Error(level::JsonPlace(place, "method"),
                      *componentName + " has no method " + Quoted(*methodName) + " that level data may call" +
                          level::NameSuggestion::DidYouMean(*methodName, type->MethodNames()));
        return false;
    }
    if (!ReadArguments(value, place, context, *componentName + "." + *methodName, entry)) {
        return false;
    }
    // Builds a plain component reference from the two keys that matter, leaving out the method and
    // its arguments.
    const level::Json target = {{"object", value.at("object")}, {"component", *componentName}};
    const auto reference = level::ValueReader::ComponentReference(target, place, context, &AcceptsAny, *type);
    if (!reference) {
        return false;
    }
    entry.target = *reference;
    return true;
}

// Needs entry.method set, and adds one writer per argument in parameter order. `methodName` is the
// "Type.method" text used in messages.
bool LevelCallbackKind::ReadArguments(const level::Json& value, const level::JsonPlace& place,
                                      level::ReadContext& context, const std::string& methodName,
                                      Entry& entry) const {
    const auto& kinds = entry.method->ArgumentKinds();
    // One argument is written as it is, several as a list, so each key fits one kind of method.
    const std::string key = kinds.size() > 1 ? "arguments" : "argument";
    const std::string otherKey = kinds.size() > 1 ? "argument" : "arguments";
    if (kinds.empty()) {
        // With no parameters, key is "argument" and otherKey is "arguments", so the loop refuses
        // both spellings.
        for (const std::string& given : {key, otherKey}) {
            if (value.contains(given)) {
                context.Error(level::JsonPlace(place, given), methodName + " takes no argument");
                return false;
            }
        }
        return true;
    }
    // A method with three parameters refuses "argument", and one with a single parameter refuses
    // "arguments", even if the right key is also there.
    if (value.contains(otherKey)) {
        context.Error(level::JsonPlace(place, otherKey),
                      kinds.size() == 1 ? methodName + " takes one argument, written as \"argument\""
                                        : methodName + " takes " + std::to_string(kinds.size()) +
                                              " arguments, written as a list in \"arguments\"");
        return false;
    }
    // For the messages below: kinds expecting A and B give "A, B", put in brackets when there are
    // several.
    std::string expected;
    for (const auto& kind : kinds) {
        expected += (expected.empty() ? "" : ", ") + kind->Expected();
    }
    if (!value.contains(key)) {
        context.Error(place, "missing " + Quoted(key) + " of " + methodName + ": expected " +
                                 (kinds.size() > 1 ? "[" + expected + "]" : expected));
        return false;
    }
    const level::Json& written = value.at(key);
    const level::JsonPlace writtenPlace(place, key);
    // A single value goes to its kind unwrapped, so the error place is the key itself and not an
    // index under it.
    if (kinds.size() == 1) {
        entry.writeArguments.push_back(kinds[0]->Read(written, writtenPlace, context));
        return static_cast<bool>(entry.writeArguments.back());
    }
    // The array test is needed besides the count, because a JSON object with two members also has
    // size 2.
    if (!written.is_array() || written.size() != kinds.size()) {
        context.Mismatch(writtenPlace,
                         "a list of " + std::to_string(kinds.size()) + " arguments [" + expected + "]",
                         written);
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        entry.writeArguments.push_back(
            kinds[i]->Read(written[i], level::JsonPlace(writtenPlace, i), context));
        // Read has already run above, so a bad first argument does not keep the second from being
        // checked.
        ok = static_cast<bool>(entry.writeArguments.back()) && ok;
    }
    return ok;
}

// `from` and `to` must be different lists, since the target is cleared before the original is
// read.
void LevelCallbackKind::Copy(const void* from, void* to, const CloneMap& map) const {
    const auto& original = *static_cast<const LevelCallbackList*>(from);
    auto& copy = *static_cast<LevelCallbackList*>(to);
    copy.callbacks.clear();
    for (const LevelCallback& callback : original.callbacks) {
        LevelCallback& copied = copy.callbacks.emplace_back();
        // Goes through the map so that a target inside the copied tree becomes its copy; an empty
        // target stays empty.
        copied.target = callback.target ? map.Map(callback.target.Get()) : nullptr;
        copied.method = callback.method;
        // The method does the copying because it knows the argument types. It gets the map too,
        // since an argument may itself be an object reference.
        copied.argument = callback.method != nullptr
                              ? callback.method->CopyArgument(callback.argument.get(), map)
                              : nullptr;
    }
}

}  // namespace engine::types
