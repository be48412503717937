#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/level/Json.h"
#include "engine/level/types/FieldKind.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec.h"

namespace engine {
class Component;
}

namespace engine::types {
class EnumType;
class StructType;
}  // namespace engine::types

namespace engine::level {

class JsonPlace;
class ReadContext;

// Reads the JSON forms of field values. Each returns none after reporting the problem at `pointer`.
// Kept out of the kind templates so that only this file sees the JSON library.
class ValueReader {
public:
    static std::optional<bool> Bool(const Json& value, const JsonPlace& place, ReadContext& context);
    static std::optional<std::int64_t> Integer(const Json& value, const JsonPlace& place,
                                               ReadContext& context, std::int64_t min, std::int64_t max);
    static std::optional<double> Number(const Json& value, const JsonPlace& place, ReadContext& context,
                                        double limit);
    // False after reporting when `value` is a negative number or a vector holding one.
    static bool NotNegative(const Json& value, const JsonPlace& place, ReadContext& context);
    static std::optional<std::string> Text(const Json& value, const JsonPlace& place, ReadContext& context);
    static std::optional<Vec2> Vector2(const Json& value, const JsonPlace& place, ReadContext& context);
    static std::optional<Vec3> Vector3(const Json& value, const JsonPlace& place, ReadContext& context);
    static std::optional<Quat> Euler(const Json& value, const JsonPlace& place, ReadContext& context);
    static std::optional<Color> Colour(const Json& value, const JsonPlace& place, ReadContext& context);
    static std::optional<std::int64_t> EnumValue(const types::EnumType& type, const Json& value,
                                                 const JsonPlace& place, ReadContext& context);
    // One writer per element, in order.
    static std::optional<std::vector<types::ValueWriter>> List(const types::FieldKind& element,
                                                               const Json& value, const JsonPlace& place,
                                                               ReadContext& context);
    // A record value: the writers of the fields it sets.
    static std::optional<types::ValueWriter> Record(const types::StructType& type, const Json& value,
                                                    const JsonPlace& place, ReadContext& context);

    // References return the id of the kept reference, or -1 for null (none).
    static std::optional<int> ObjectReference(const Json& value, const JsonPlace& place,
                                              ReadContext& context);
    static std::optional<int> ComponentReference(const Json& value, const JsonPlace& place,
                                                 ReadContext& context, bool (*accepts)(const Component&),
                                                 const types::StructType& acceptedType);
    static std::optional<int> AssetReference(const Json& value, const JsonPlace& place, ReadContext& context,
                                             const types::StructType& assetType);
};

}  // namespace engine::level
