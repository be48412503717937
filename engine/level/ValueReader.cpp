/*
 * Checks the JSON values of level fields and turns them into C++ values, writers or reference ids.
 * A reader tests the shape first, reports a problem to the ReadContext at the JsonPlace where it
 * occurred, and returns none, so its caller only has to pass the failure on. Vectors and Euler
 * angles go through Floats, which uses Number for each entry. Lists and records hand their parts
 * back to FieldKind::Read and ReadContext::ReadFields and yield writers, so nothing is stored in a
 * member here. References are checked for form only and kept in the context, which gives out their
 * ids.
 */
#include "engine/level/ValueReader.h"

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/level/JsonPlace.h"
#include "engine/level/MessageText.h"
#include "engine/level/NameSuggestion.h"
#include "engine/level/ReadContext.h"
#include "engine/level/types/EnumType.h"
#include "engine/level/types/StructType.h"

namespace engine::level {

namespace {

// An enumeration with 12 names still has them all listed in the message; one with 13 gets no list.
constexpr std::size_t MAX_LISTED_NAMES = 12;

std::string Joined(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// A JSON array of exactly `size` numbers.
template <std::size_t SIZE>
std::optional<std::array<float, SIZE>> Floats(const Json& value, const JsonPlace& place, ReadContext& context,
                                              const std::string& expected) {
    // The size check comes first so that the indexing below stays inside the array.
    if (!value.is_array() || value.size() != SIZE) {
        context.Mismatch(place, expected, value);
        return std::nullopt;
    }
    std::array<float, SIZE> numbers{};
    for (std::size_t i = 0; i < SIZE; ++i) {
        // Limiting each entry to the largest float keeps the narrowing cast below in range: 1e39
        // is reported here rather than cast. The place includes the index, so the message points
        // at the entry and not at the whole array.
        const auto number =
            ValueReader::Number(value[i], JsonPlace(place, i), context, std::numeric_limits<float>::max());
        // Number has already reported the entry, so reading stops at the first bad one without a
        // second message.
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = static_cast<float>(*number);
    }
    return numbers;
}

// Reads the two hex digits at `at` and `at + 1`, in either case, as 0 to 255: "8F" gives 8 * 16 +
// 15 = 143. The caller must make sure that both positions exist, since the text is indexed without
// a check.
std::optional<int> HexPair(const std::string& text, std::size_t at) {
    int result = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = text[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        // Zero is a valid digit, so -1 marks a character that is not one.
        if (digit < 0) {
            return std::nullopt;
        }
        result = result * 16 + digit;
    }
    return result;
}

// The keys of a reference object other than those its form allows.
bool OnlyKeys(const Json& value, std::initializer_list<const char*> allowed, const JsonPlace& place,
              ReadContext& context) {
    bool ok = true;
    // `value` must be an object, which the callers have checked. The loop goes on after an unknown
    // key so that each of them is reported in one pass.
    for (const auto& [key, unused] : value.items()) {
        bool known = false;
        // The allowed names are gathered as strings because the suggestion for a misspelt key is
        // picked from them.
        std::vector<std::string> names;
        for (const char* name : allowed) {
            known = known || key == name;
            names.emplace_back(name);
        }
        if (!known) {
            context.Error(JsonPlace(place, key), "unknown key " + MessageText::Quoted(key) +
                                                     " in this reference" +
                                                     NameSuggestion::DidYouMean(key, names));
            ok = false;
        }
    }
    return ok;
}

// Reads a member that must hold a non-empty text. The key has to be present, because at() throws
// for a missing one; callers test contains() first.
std::optional<std::string> TextAt(const Json& value, const char* key, const JsonPlace& place,
                                  ReadContext& context) {
    const JsonPlace at(place, key);
    const auto& text = value.at(key);
    // The type test must come before get_ref, which throws when the value is not a string.
    if (!text.is_string() || text.get_ref<const std::string&>().empty()) {
        context.Mismatch(at, "a non-empty text", text);
        return std::nullopt;
    }
    return text.get<std::string>();
}

}  // namespace

std::optional<bool> ValueReader::Bool(const Json& value, const JsonPlace& place, ReadContext& context) {
    // Only JSON true and false pass; 0, 1 and "true" are mismatches.
    if (!value.is_boolean()) {
        context.Mismatch(place, "true or false", value);
        return std::nullopt;
    }
    return value.get<bool>();
}

// Accepts whole numbers however they are written, so 3 and 3.0 both give 3, while 3.5 is a
// mismatch. `min` and `max` are themselves allowed values.
std::optional<std::int64_t> ValueReader::Integer(const Json& value, const JsonPlace& place,
                                                 ReadContext& context, std::int64_t min, std::int64_t max) {
    // is_number_integer covers signed and unsigned values. A float counts as integral when
    // truncation leaves it unchanged, so 1e300 passes here and is refused by the range test below.
    const bool integral = value.is_number_integer() ||
                          (value.is_number_float() && std::trunc(value.get<double>()) == value.get<double>());
    if (!integral) {
        context.Mismatch(place, "an integer", value);
        return std::nullopt;
    }
    // Doubles compare against max + 1, the first whole number out of range: for int64, max itself
    // would round up to 2^63 and let 2^63 through.
    const bool tooLarge = value.is_number_unsigned()
                              ? value.get<std::uint64_t>() > static_cast<std::uint64_t>(max)
                          : value.is_number_float() ? value.get<double>() >= static_cast<double>(max) + 1.0
                                                    : value.get<std::int64_t>() > max;
    const bool tooSmall = value.is_number_float()
                              ? value.get<double>() < static_cast<double>(min)
                              : !value.is_number_unsigned() && value.get<std::int64_t>() < min;
    if (tooLarge || tooSmall) {
        context.Error(place, value.dump() + " is out of range (" + std::to_string(min) + " to " +
                                 std::to_string(max) + ")");
        return std::nullopt;
    }
    // The conversion has to follow the range test: casting a double that does not fit into int64
    // is undefined behaviour.
    return value.is_number_float() ? static_cast<std::int64_t>(value.get<double>())
                                   : value.get<std::int64_t>();
}

// Accepts integers and floats alike. `limit` bounds the magnitude on both sides and is itself
// allowed; the result stays a double, and narrowing it is up to the caller.
std::optional<double> ValueReader::Number(const Json& value, const JsonPlace& place, ReadContext& context,
                                          double limit) {
    if (!value.is_number()) {
        context.Mismatch(place, "a number", value);
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (std::abs(number) > limit) {
        context.Error(place, value.dump() + " is out of range for a single-precision number");
        return std::nullopt;
    }
    return number;
}

bool ValueReader::NotNegative(const Json& value, const JsonPlace& place, ReadContext& context) {
    // Testing is_number first keeps get<double> from throwing on a text or an object. Negative
    // zero is not below 0 and passes.
    const auto negative = [](const Json& number) { return number.is_number() && number.get<double>() < 0; };
    if (negative(value)) {
        context.Error(place, ReadContext::Describe(value) + " is negative; this field takes 0 or more");
        return false;
    }
    // The numbers of a vector; anything else is left for reading to report.
    for (std::size_t i = 0; value.is_array() && i < value.size(); ++i) {
        // The call on the entry itself takes the branch above and reports it at its own index: [1,
        // -2] is reported at entry 1. Only direct entries are examined, so an array inside the
        // array is not searched.
        if (negative(value[i])) {
            return NotNegative(value[i], JsonPlace(place, i), context);
        }
    }
    return true;
}

// An empty text is a valid value here, unlike in the references, where TextAt refuses it.
std::optional<std::string> ValueReader::Text(const Json& value, const JsonPlace& place,
                                             ReadContext& context) {
    if (!value.is_string()) {
        context.Mismatch(place, "a text", value);
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<Vec2> ValueReader::Vector2(const Json& value, const JsonPlace& place, ReadContext& context) {
    const auto numbers = Floats<2>(value, place, context, "[x, y]");
    return numbers ? std::optional<Vec2>(Vec2((*numbers)[0], (*numbers)[1])) : std::nullopt;
}

std::optional<Vec3> ValueReader::Vector3(const Json& value, const JsonPlace& place, ReadContext& context) {
    const auto numbers = Floats<3>(value, place, context, "[x, y, z]");
    return numbers ? std::optional<Vec3>(Vec3((*numbers)[0], (*numbers)[1], (*numbers)[2])) : std::nullopt;
}

// The three numbers go to rotation::FromEuler in the order they are written; the level data holds
// no quaternion.
std::optional<Quat> ValueReader::Euler(const Json& value, const JsonPlace& place, ReadContext& context) {
    const auto numbers = Floats<3>(value, place, context, "Euler angles [x, y, z]");
    return numbers ? std::optional<Quat>(rotation::FromEuler((*numbers)[0], (*numbers)[1], (*numbers)[2]))
                   : std::nullopt;
}

// Takes hex text or an array of numbers from 0 to 1. Both forms start from channels of 1, so a
// colour written without alpha is opaque.
std::optional<Color> ValueReader::Colour(const Json& value, const JsonPlace& place, ReadContext& context) {
    static const std::string EXPECTED = R"(a colour [r, g, b], [r, g, b, a] or "#RRGGBB", "#RRGGBBAA")";
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Only the lengths of "#RRGGBB" and "#RRGGBBAA" get through, which guarantees that HexPair
        // finds two characters at each position below.
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            std::array<float, 4> channels{1, 1, 1, 1};
            bool ok = true;
            // Channel i starts at character 1 + 2 * i, which gives three rounds for 7 characters
            // and four for 9. "#FF8000" becomes 1, 128 / 255 (about 0.502) and 0, with alpha left
            // at 1.
            for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
                const auto channel = HexPair(text, 1 + 2 * i);
                ok = ok && channel.has_value();
                channels[i] = channel ? static_cast<float>(*channel) / 255.0f : 0.0f;
            }
            // A bad digit falls through to the mismatch below, so text of the wrong length and
            // text with wrong characters get the same message.
            if (ok) {
                return Color{channels[0], channels[1], channels[2], channels[3]};
            }
        }
        context.Mismatch(place, EXPECTED, value);
        return std::nullopt;
    }
    // The size test also keeps the loop below within the four channels.
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) {
        context.Mismatch(place, EXPECTED, value);
        return std::nullopt;
    }
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i < value.size(); ++i) {
        const JsonPlace at(place, i);
        if (!value[i].is_number()) {
            context.Mismatch(at, "a number from 0 to 1", value[i]);
            return std::nullopt;
        }
        const double channel = value[i].get<double>();
        // Values outside 0 to 1 are refused, not clamped, so [255, 0, 0] is reported at its first
        // entry.
        if (channel < 0 || channel > 1) {
            context.Error(at, value[i].dump() + " is out of range (0 to 1)");
            return std::nullopt;
        }
        channels[i] = static_cast<float>(channel);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Turns a value's name into its number. Numbers in the level data are refused, even one that
// matches a value.
std::optional<std::int64_t> ValueReader::EnumValue(const types::EnumType& type, const Json& value,
                                                   const JsonPlace& place, ReadContext& context) {
    if (!value.is_string()) {
        context.Mismatch(place, "a " + type.Name() + " name", value);
        return std::nullopt;
    }
    const auto& name = value.get_ref<const std::string&>();
    if (const auto found = type.Find(name)) {
        return found;
    }
    const std::vector<std::string> names = type.ValueNames();
    std::string hint = NameSuggestion::DidYouMean(name, names);
    // A close match is the better hint, so the names are listed only when there is none and the
    // list is short. Otherwise the message goes out without a hint.
    if (hint.empty() && names.size() <= MAX_LISTED_NAMES) {
        hint = " (one of " + Joined(names) + ")";
    }
    context.Error(place, "unknown " + type.Name() + " " + MessageText::Quoted(name) + hint);
    return std::nullopt;
}

std::optional<std::vector<types::ValueWriter>> ValueReader::List(const types::FieldKind& element,
                                                                 const Json& value, const JsonPlace& place,
                                                                 ReadContext& context) {
    if (!value.is_array()) {
        context.Mismatch(place, "a list of " + element.Expected(), value);
        return std::nullopt;
    }
    std::vector<types::ValueWriter> writers;
    writers.reserve(value.size());
    bool ok = true;
    // Reading continues after a bad element so that one pass reports the problems of the whole
    // list. The empty writers this leaves behind never reach the caller, since `ok` is false by
    // then.
    for (std::size_t i = 0; i < value.size(); ++i) {
        types::ValueWriter write = element.Read(value[i], JsonPlace(place, i), context);
        ok = ok && static_cast<bool>(write);
        writers.push_back(std::move(write));
    }
    // An empty array succeeds with no writers, which differs from none, the sign of a failure.
    return ok ? std::optional(std::move(writers)) : std::nullopt;
}

std::optional<types::ValueWriter> ValueReader::Record(const types::StructType& type, const Json& value,
                                                      const JsonPlace& place, ReadContext& context) {
    std::vector<ReadContext::FieldWrite> writes;
    // ReadFields fills `writes` with one entry per field to set; on failure they are dropped, so a
    // record is never half written.
    if (!context.ReadFields(type, value, place, writes)) {
        return std::nullopt;
    }
    // The writer owns the field writes and runs later, once the record exists. It finds each
    // member from the record's address and passes the resolver on, so records inside records work
    // the same way.
    return types::ValueWriter([writes = std::move(writes)](void* record, const Resolver& resolver) {
        for (const auto& write : writes) {
            write.write(write.field->Member(record), resolver);
        }
    });
}

std::optional<int> ValueReader::ObjectReference(const Json& value, const JsonPlace& place,
                                                ReadContext& context) {
    if (value.is_null()) {
        return -1;
    }
    const bool isObject = value.is_object() && value.contains("object");
    const bool isTemplate = value.is_object() && value.contains("template");
    // The two flags are equal when neither key is there and also when both are, so this one test
    // demands exactly one of them.
    if (isObject == isTemplate) {
        context.Mismatch(place, R"(an object reference {"object": PATH} or {"template": NAME})", value);
        return std::nullopt;
    }
    if (!OnlyKeys(value, {isObject ? "object" : "template"}, place, context)) {
        return std::nullopt;
    }
    const auto name = TextAt(value, isObject ? "object" : "template", place, context);
    if (!name) {
        return std::nullopt;
    }
    // Nothing is looked up here: the path or template name is kept along with the JSON pointer of
    // where it was written.
    Reference reference;
    reference.target = isObject ? Reference::Target::Object : Reference::Target::Template;
    reference.pointer = place.Pointer();
    reference.path = *name;
    return context.AddReference(std::move(reference));
}

// Reads a reference to a component of the object at a path. `accepts` and the address of
// `acceptedType` are stored in the reference, so the type must outlive it.
std::optional<int> ValueReader::ComponentReference(const Json& value, const JsonPlace& place,
                                                   ReadContext& context, bool (*accepts)(const Component&),
                                                   const types::StructType& acceptedType) {
    if (value.is_null()) {
        return -1;
    }
    if (!value.is_object() || !value.contains("object")) {
        context.Mismatch(place,
                         "a reference to a " + acceptedType.DisplayName() +
                             R"( {"object": PATH} or {"object": PATH, "component": TYPE})",
                         value);
        return std::nullopt;
    }
    if (!OnlyKeys(value, {"object", "component"}, place, context)) {
        return std::nullopt;
    }
    const auto path = TextAt(value, "object", place, context);
    // Both texts are read before either is tested, so two bad ones are both reported. A missing
    // "component" becomes an empty name, which cannot be confused with a written one because
    // TextAt refuses empty text.
    const auto component = value.contains("component") ? TextAt(value, "component", place, context)
                                                       : std::optional<std::string>(std::string());
    if (!path || !component) {
        return std::nullopt;
    }
    Reference reference;
    reference.pointer = place.Pointer();
    reference.path = *path;
    reference.componentName = *component;
    reference.accepts = accepts;
    reference.acceptedType = &acceptedType;
    return context.AddReference(std::move(reference));
}

// Works like ObjectReference with "asset" as its only key. The address of `assetType` is kept in
// the reference, so the type must outlive it.
std::optional<int> ValueReader::AssetReference(const Json& value, const JsonPlace& place,
                                               ReadContext& context, const types::StructType& assetType) {
    if (value.is_null()) {
        return -1;
    }
    if (!value.is_object() || !value.contains("asset")) {
        context.Mismatch(place, "a reference to a " + assetType.Name() + R"( asset {"asset": NAME})", value);
        return std::nullopt;
    }
    if (!OnlyKeys(value, {"asset"}, place, context)) {
        return std::nullopt;
    }
    const auto name = TextAt(value, "asset", place, context);
    if (!name) {
        return std::nullopt;
    }
    Reference reference;
    reference.target = Reference::Target::Asset;
    reference.pointer = place.Pointer();
    reference.path = *name;
    reference.assetType = &assetType;
    return context.AddReference(std::move(reference));
}

}  // namespace engine::level
