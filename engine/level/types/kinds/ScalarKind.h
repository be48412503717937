/*
 * Handles single-value fields with one template that picks the wording and the reader from M at
 * compile time. Read checks the sign rule on the raw JSON, has ReadValue parse the value, then
 * returns a writer that holds the finished value and ignores the Resolver, since a plain value
 * refers to no other object. Expected and ReadValue branch on M in the same order, so a new type
 * needs a branch in both.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/level/ValueReader.h"
#include "engine/level/types/FieldKind.h"
#include "engine/level/types/FieldRange.h"

namespace engine::types {

// Plain values: bool, integers, floats, texts, vectors, rotations (as Euler degrees) and colours.
template <class M>
class ScalarKind final : public FieldKind {
public:
    explicit ScalarKind(FieldRange range = FieldRange::Any) : range_(range) {}

    std::string Expected() const override {
        // bool has to be tested before the integral types, because the standard library counts it
        // as one of them.
        if constexpr (std::is_same_v<M, bool>) {
            return "true or false";
        } else if constexpr (std::is_integral_v<M>) {
            return "an integer";
        } else if constexpr (std::is_floating_point_v<M>) {
            return "a number";
        } else if constexpr (std::is_same_v<M, std::string>) {
            return "a text";
        } else if constexpr (std::is_same_v<M, Vec2>) {
            return "[x, y]";
        } else if constexpr (std::is_same_v<M, Vec3>) {
            return "[x, y, z]";
        } else if constexpr (std::is_same_v<M, Quat>) {
            return "Euler angles [x, y, z]";
        } else {
            return "a colour";
        }
    }

    ValueWriter Read(const level::Json& value, const level::JsonPlace& place,
                     level::ReadContext& context) const override {
        // The sign is checked before parsing, and a refusal ends the read with an empty writer.
        if (range_ == FieldRange::NonNegative && !level::ValueReader::NotNegative(value, place, context)) {
            return {};
        }
        const std::optional<M> read = ReadValue(value, place, context);
        if (!read) {
            return {};
        }
        return [v = *read](void* member, const level::Resolver&) { *static_cast<M*>(member) = v; };
    }

    void Copy(const void* from, void* to, const CloneMap&) const override {
        *static_cast<M*>(to) = *static_cast<const M*>(from);
    }

private:
    FieldRange range_;

    static std::optional<M> ReadValue(const level::Json& value, const level::JsonPlace& place,
                                      level::ReadContext& context) {
        if constexpr (std::is_same_v<M, bool>) {
            return level::ValueReader::Bool(value, place, context);
        } else if constexpr (std::is_integral_v<M>) {
            // MAX is a signed 64-bit bound, so the top of M is capped to fit it: std::uint8_t
            // gives 255, while std::uint64_t gives 2^63 - 1 instead of 2^64 - 1. The comparison is
            // made unsigned because the larger maximum would not survive a cast to signed.
            constexpr auto INT64_LIMIT = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
            constexpr auto MAX = static_cast<std::int64_t>(
                std::min(static_cast<std::uint64_t>(std::numeric_limits<M>::max()), INT64_LIMIT));
            const auto read =
                level::ValueReader::Integer(value, place, context, std::numeric_limits<M>::min(), MAX);
            // The narrowing cast relies on the reader having held the number to the bounds of M.
            return read ? std::optional<M>(static_cast<M>(*read)) : std::nullopt;
        } else if constexpr (std::is_floating_point_v<M>) {
            // The largest finite M goes along as the limit, since a JSON number may be too large
            // for a float field.
            const auto read =
                level::ValueReader::Number(value, place, context, std::numeric_limits<M>::max());
            return read ? std::optional<M>(static_cast<M>(*read)) : std::nullopt;
        } else if constexpr (std::is_same_v<M, std::string>) {
            return level::ValueReader::Text(value, place, context);
        } else if constexpr (std::is_same_v<M, Vec2>) {
            return level::ValueReader::Vector2(value, place, context);
        } else if constexpr (std::is_same_v<M, Vec3>) {
            return level::ValueReader::Vector3(value, place, context);
        } else if constexpr (std::is_same_v<M, Quat>) {
            return level::ValueReader::Euler(value, place, context);
        } else {
            // Whatever is left must be Color; a type without a branch stops the build here instead
            // of being read as a colour.
            static_assert(std::is_same_v<M, Color>);
            return level::ValueReader::Colour(value, place, context);
        }
    }
};

}  // namespace engine::types
