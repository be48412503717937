#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/level/Json.h"
#include "engine/level/Reference.h"
#include "engine/level/types/FieldKind.h"

namespace engine::types {
class StructField;
class StructType;
}  // namespace engine::types

namespace engine::level {

class Diagnostics;
class JsonPlace;

// What field kinds see while reading: the error list and the references of the level.
class ReadContext {
public:
    struct FieldWrite {
        const types::StructField* field;
        types::ValueWriter write;
    };

    ReadContext(Diagnostics& diagnostics, std::vector<Reference>& references)
        : diagnostics_(diagnostics), references_(references) {}

    // A short picture of a JSON value for "found ..." in messages.
    static std::string Describe(const Json& value);

    void Error(const JsonPlace& place, std::string message);
    // "expected <what>, found <value>".
    void Mismatch(const JsonPlace& place, const std::string& expected, const Json& found);

    // Keeps a reference for resolution once the whole file is read; returns its id.
    int AddReference(Reference reference);
    // Template whose definition is being read, -1 for the scene and assets.
    void SetScope(int templateIndex) { scope_ = templateIndex; }

    // Reads a JSON object of field values for `type`; false after reporting when any is wrong.
    bool ReadFields(const types::StructType& type, const Json& fields, const JsonPlace& place,
                    std::vector<FieldWrite>& writes);

private:
    Diagnostics& diagnostics_;
    std::vector<Reference>& references_;
    int scope_ = -1;
};

}  // namespace engine::level
