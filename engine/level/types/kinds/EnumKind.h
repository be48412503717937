/*
 * Reads an enumeration member from its value name and copies it between owners; the name is
 * resolved while reading, so the writer only stores a ready value.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/level/ValueReader.h"
#include "engine/level/types/EnumType.h"
#include "engine/level/types/FieldKind.h"

namespace engine::types {

// An enumeration value, written by name.
template <class E>
class EnumKind final : public FieldKind {
public:
    explicit EnumKind(const EnumType& type) : type_(type) {}

    std::string Expected() const override { return "a " + type_.Name() + " name"; }

    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override {
        const auto read = level::ValueReader::EnumValue(type_, value, place, context);
        // An empty writer tells the caller that the read failed.
        if (!read) {
            return {};
        }
        return [v = static_cast<E>(*read)](void* member, const level::Resolver&) {
            *static_cast<E*>(member) = v;
        };
    }

    void Copy(const void* from, void* to, const CloneMap&) const override {
        *static_cast<E*>(to) = *static_cast<const E*>(from);
    }

private:
    // Refers to the table's entry, which may be declared after this kind is made, so names and
    // values are looked up at use.
    const EnumType& type_;
};

}  // namespace engine::types
