/*
 * Lets a struct sit inside another as a field by passing both reading and copying on to its
 * StructType.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/level/ValueReader.h"
#include "engine/level/types/FieldKind.h"
#include "engine/level/types/StructType.h"

namespace engine::types {

// A nested record: a registered plain struct, written as a JSON object of its fields.
class RecordKind final : public FieldKind {
public:
    explicit RecordKind(const StructType& type) : type_(type) {}

    std::string Expected() const override { return "a " + type_.Name() + " record"; }

    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override {
        auto writer = level::ValueReader::Record(type_, value, place, context);
        // A record that could not be read gives an empty writer, as a list or a scalar does.
        return writer ? std::move(*writer) : ValueWriter{};
    }

    void Copy(const void* from, void* to, const CloneMap& map) const override {
        type_.CopyFields(from, to, map);
    }

private:
    // Held by reference, so the StructType must outlive this kind.
    const StructType& type_;
};

}  // namespace engine::types
