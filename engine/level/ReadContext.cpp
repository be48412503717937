/*
 * Reads the values of one JSON object into writers for a struct type's fields, without touching
 * any target object. ReadFields finds the field for each key and hands its kind the value, the
 * place and this context, through which errors and references reach the lists shared by the whole
 * level. The writers go back to the caller.
 */
#include "engine/level/ReadContext.h"

#include <nlohmann/json.hpp>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonPlace.h"
#include "engine/level/MessageText.h"
#include "engine/level/NameSuggestion.h"
#include "engine/level/types/StructType.h"

namespace engine::level {

std::string ReadContext::Describe(const Json& value) {
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return value.empty() ? "an empty list" : "a list of " + std::to_string(value.size());
    }
    return MessageText::Cut(value.dump(), MessageText::MAX_VALUE_BYTES);
}

void ReadContext::Error(const JsonPlace& place, std::string message) {
    diagnostics_.Add(place.Pointer(), message);
}

void ReadContext::Mismatch(const JsonPlace& place, const std::string& expected, const Json& found) {
    Error(place, "expected " + expected + ", found " + Describe(found));
}

int ReadContext::AddReference(Reference reference) {
    // Overwrites any scope the caller filled in, so SetScope must run before the fields of a
    // template are read.
    reference.scope = scope_;
    references_.push_back(std::move(reference));
    // The id is the position in the list; Resolver looks references up by it, so entries must not
    // be removed or reordered.
    return static_cast<int>(references_.size() - 1);
}

bool ReadContext::ReadFields(const types::StructType& type, const Json& fields, const JsonPlace& place,
                             std::vector<FieldWrite>& writes) {
    if (!fields.is_object()) {
        Mismatch(place, "an object of " + type.Name() + " fields", fields);
        return false;
    }
    // A bad field does not stop the loop, so one pass reports several mistakes. On false, `writes`
    // may still hold the good fields.
    bool ok = true;
    writes.reserve(writes.size() + fields.size());
    for (const auto& [key, value] : fields.items()) {
        const JsonPlace at(place, key);
        const types::StructField* field = type.FindField(key);
        if (field == nullptr) {
            Error(at, "unknown field " + MessageText::Quoted(key) + " of " + type.Name() +
                          NameSuggestion::DidYouMean(key, type.FieldNames()));
            ok = false;
            continue;
        }
        types::ValueWriter write = field->Kind().Read(value, at, *this);
        if (!write) {
            ok = false;
            continue;
        }
        writes.push_back({field, std::move(write)});
    }
    return ok;
}

}  // namespace engine::level
