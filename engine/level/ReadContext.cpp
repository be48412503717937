#include "engine/level/ReadContext.h"

#include <nlohmann/json.hpp>

#include "engine/level/Diagnostics.h"
#include "engine/level/JsonPointer.h"
#include "engine/level/NameSuggestion.h"
#include "engine/types/StructType.h"

namespace engine::level {

namespace {

constexpr std::size_t MAX_SHOWN_VALUE = 40;

// A short picture of a JSON value for "found ..." in messages.
std::string Describe(const Json& value) {
    if (value.is_object()) {
        return "an object";
    }
    if (value.is_array()) {
        return value.empty() ? "an empty list" : "a list of " + std::to_string(value.size());
    }
    std::string text = value.dump();
    if (text.size() > MAX_SHOWN_VALUE) {
        // Cut before a whole character: never inside the bytes of one.
        std::size_t cut = MAX_SHOWN_VALUE;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        text = text.substr(0, cut) + "...";
    }
    return text;
}

}  // namespace

void ReadContext::Error(const std::string& pointer, std::string message) {
    diagnostics_.Add(pointer, message);
}

void ReadContext::Mismatch(const std::string& pointer, const std::string& expected, const Json& found) {
    Error(pointer, "expected " + expected + ", found " + Describe(found));
}

int ReadContext::AddReference(Reference reference) {
    reference.scope = scope_;
    references_.push_back(std::move(reference));
    return static_cast<int>(references_.size() - 1);
}

bool ReadContext::ReadFields(const types::StructType& type, const Json& fields, const std::string& pointer,
                             std::vector<FieldWrite>& writes) {
    if (!fields.is_object()) {
        Mismatch(pointer, "an object of " + type.Name() + " fields", fields);
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : fields.items()) {
        const std::string at = JsonPointer::Append(pointer, key);
        const types::StructField* field = type.FindField(key);
        if (field == nullptr) {
            Error(at, "unknown field \"" + key + "\" of " + type.Name() +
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
