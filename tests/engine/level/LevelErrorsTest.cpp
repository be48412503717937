/*
 * Feeds the loader faulty levels and compares the lines it reports: the file, the place as a path
 * into the JSON where there is one, and the message, often with a suggested name. Check returns
 * such lines for comparison, while Load throws a LevelLoadError that holds them. The table has one
 * mistake in a row and covers syntax, fields, references, assets, templates and limits. Two tests
 * after it show that several mistakes are reported together and that a failed load leaves the
 * world as it was.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/level/LevelFixture.h"

namespace level_test {
namespace {

using testing::ElementsAre;

// `content` is the complete text of a level, or of something that fails to be one, such as `[1,
// 2]`. `line` must match the report to the character, suggestion included.
struct ErrorCase {
    // Must stay distinct from the other labels after the name function below has replaced
    // punctuation and spaces, or GoogleTest refuses the suite.
    const char* what;
    std::string content;
    std::string line;
};

// Keeps a failed row readable: GoogleTest prints the parameter with this overload, which it finds
// by argument-dependent lookup, instead of dumping the struct's bytes.
void PrintTo(const ErrorCase& error, std::ostream* out) {
    *out << error.what;
}

// Templates T0 ... T<count - 1>, each holding two copies of the next: 2^count objects in T0.
std::string Doubling(int count) {
    // The last template is a single empty object and is written first, so that the others can
    // start with a comma. `count` must be at least 1, and at 1 this is the whole result.
    std::string templates = R"("T)" + std::to_string(count - 1) + R"(": {})";
    // Adds T0 up to T<count - 2>. With count 3, T2 is one object, T1 is its root and two copies of
    // T2, 3 objects, and T0 comes to 1 + 2 * 3 = 7. The text grows by one entry a step while the
    // objects double, so 40 templates stand for more than 10^12 objects at a nesting of just 40.
    for (int i = 0; i + 1 < count; ++i) {
        const std::string copy = R"({"template": "T)" + std::to_string(i + 1) + R"("})";
        // From count 3 on, T0 names T1 before the text defines it, so templates must be usable
        // ahead of their definition.
        templates += R"(, "T)" + std::to_string(i) + R"(": {"children": [)" + copy + ", " + copy + "]}";
    }
    return "{" + templates + "}";
}

// The fixture base supplies Check and the registered test types, the parameter interface supplies
// GetParam().
class LevelErrors : public LevelTest, public testing::WithParamInterface<ErrorCase> {};

TEST_P(LevelErrors, ReportsOneLocatedLine) {
    // With a single matcher the list must hold exactly one line, so a mistake that sets off
    // further messages fails its row as well.
    EXPECT_THAT(Check(GetParam().content).errors, ElementsAre(GetParam().line));
}

// The places follow from the input. In "malformed" the brace is character 13 of the fourth line.
// In "values nested too deep" 250 lists below `fields` fill the 256 levels, and the place names
// the next one. Of the thirty é, two bytes each, 19 are shown: with the opening quote they take 39
// bytes, and another would make 41, past the 40 shown of the huge version in HostileLevelTest.cpp.
// With CopyChain(300, 1), T0 to T255 are 256 templates, so the copy inside T255 is one too many. A
// cycle is reported at the copy that closes it.
INSTANTIATE_TEST_SUITE_P(
    EachKind, LevelErrors,
    testing::Values(
        ErrorCase{"malformed", "{\n  \"format\": \"station-level\",\n  \"version\": 1,\n  \"scene\": [}\n}",
                  "test.json:4:13: malformed JSON: syntax error while parsing value - unexpected '}'; "
                  "expected '[', "
                  "'{', or a literal"},
        ErrorCase{"empty", "  \n",
                  "test.json: the file is empty; a level is a JSON object with \"format\", \"version\" and "
                  "\"scene\""},
        ErrorCase{"not an object", "[1, 2]",
                  "test.json: expected a level (a JSON object with \"format\", \"version\" and \"scene\")"},
        ErrorCase{"no format", R"({"version": 1, "scene": []})",
                  "test.json: missing \"format\": \"station-level\"; this is not a level file"},
        ErrorCase{"wrong format", R"({"format": "scene", "version": 1, "scene": []})",
                  "test.json:/format: expected \"station-level\", found \"scene\""},
        ErrorCase{"wrong version", R"({"format": "station-level", "version": 7, "scene": []})",
                  "test.json:/version: unsupported version 7; this build reads version 1"},
        ErrorCase{"unknown document key",
                  R"({"format": "station-level", "version": 1, "scene": [], "template": {}})",
                  "test.json:/template: unknown key \"template\" in a level; did you mean \"templates\"?"},
        ErrorCase{
            "unknown object key", Level(R"([{"name": "A", "postion": [0, 0, 0]}])"),
            "test.json:/scene/0/postion: unknown key \"postion\" in an object; did you mean \"position\"?"},
        ErrorCase{"missing name", Level(R"([{"children": []}])"), "test.json:/scene/0: missing \"name\""},
        ErrorCase{"layer out of range", Level(R"([{"name": "A", "layer": 40}])"),
                  "test.json:/scene/0/layer: 40 is out of range (0 to 31)"},
        ErrorCase{"unknown component", Level(R"([{"name": "A", "components": [{"type": "TestHoldr"}]}])"),
                  "test.json:/scene/0/components/0/type: unknown component type \"TestHoldr\"; did you mean "
                  "\"TestHolder\"?"},
        ErrorCase{"unknown field", HolderWith(R"({"cuont": 3})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/cuont: unknown field \"cuont\" of TestHolder; did you mean \"count\"?"},
        ErrorCase{"unknown field far from any", HolderWith(R"({"zzzzzz": 3})"),
                  "test.json:" + HOLDER_FIELDS + "/zzzzzz: unknown field \"zzzzzz\" of TestHolder"},
        ErrorCase{
            "inherited field misspelt",
            Level(R"([{"name": "A", "components": [{"type": "TestProbe", "fields": {"intervall": 1}}]}])"),
            "test.json:/scene/0/components/0/fields/intervall: unknown field \"intervall\" of TestProbe; did "
            "you mean \"interval\"?"},
        ErrorCase{"integer as text", HolderWith(R"({"count": "cheap"})"),
                  "test.json:" + HOLDER_FIELDS + "/count: expected an integer, found \"cheap\""},
        ErrorCase{"fraction for an integer", HolderWith(R"({"count": 2.5})"),
                  "test.json:" + HOLDER_FIELDS + "/count: expected an integer, found 2.5"},
        ErrorCase{"integer out of range", HolderWith(R"({"small": 300})"),
                  "test.json:" + HOLDER_FIELDS + "/small: 300 is out of range (0 to 255)"},
        ErrorCase{"exponent out of range", HolderWith(R"({"count": 1e20})"),
                  "test.json:" + HOLDER_FIELDS + "/count: 1e+20 is out of range (-2147483648 to 2147483647)"},
        // 2^63 as a double: the largest int64 rounds up to it, so it must not pass as in range.
        ErrorCase{"whole double just past int64", HolderWith(R"({"big": 9223372036854775808.0})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/big: 9.223372036854776e+18 is out of range (-9223372036854775808 to "
                      "9223372036854775807)"},
        ErrorCase{"number beyond a double", HolderWith(R"({"speed": 1e400})"),
                  "test.json:" + HOLDER_FIELDS + "/speed: number overflow parsing '1e400'"},
        ErrorCase{
            "vector beyond single precision", HolderWith(R"({"offset": [0, 1e300, 0]})"),
            "test.json:" + HOLDER_FIELDS + "/offset/1: 1e+300 is out of range for a single-precision number"},
        // The document, scene, object, components, component and fields hold the first 6 levels.
        ErrorCase{"values nested too deep",
                  HolderWith(R"({"count": )" + Repeated("[", 100000) + Repeated("]", 100000) + "}"),
                  "test.json:" + HOLDER_FIELDS + "/count" + Repeated("/0", 250) +
                      ": values nested more than 256 deep"},
        ErrorCase{"control character in a key", HolderWith(R"({"co\nunt": 3})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/co\\nunt: unknown field \"co\\nunt\" of TestHolder; did you mean \"count\"?"},
        ErrorCase{"long text shown up to a whole character",
                  HolderWith(R"({"count": ")" + Repeated("é", 30) + "\"}"),
                  "test.json:" + HOLDER_FIELDS + "/count: expected an integer, found \"" + Repeated("é", 19) +
                      "..."},
        ErrorCase{"bool as number", HolderWith(R"({"flag": 1})"),
                  "test.json:" + HOLDER_FIELDS + "/flag: expected true or false, found 1"},
        ErrorCase{"short vector", HolderWith(R"({"offset": [1, 2]})"),
                  "test.json:" + HOLDER_FIELDS + "/offset: expected [x, y, z], found a list of 2"},
        ErrorCase{"colour channel", HolderWith(R"({"tint": [1, 1.5, 0]})"),
                  "test.json:" + HOLDER_FIELDS + "/tint/1: 1.5 is out of range (0 to 1)"},
        ErrorCase{"unknown enum name", HolderWith(R"({"fuel": "Petrl"})"),
                  "test.json:" + HOLDER_FIELDS + "/fuel: unknown Fuel \"Petrl\"; did you mean \"Petrol\"?"},
        ErrorCase{"enum name far from any", HolderWith(R"({"fuels": ["Diesel", "Steam"]})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/fuels/1: unknown Fuel \"Steam\" (one of Petrol, Diesel, Electric)"},
        ErrorCase{"record field", HolderWith(R"({"prices": [{"amount": 1}, {"amount": "lots"}]})"),
                  "test.json:" + HOLDER_FIELDS + "/prices/1/amount: expected an integer, found \"lots\""},
        ErrorCase{"reference to nothing", HolderWith(R"({"target": {"object": "/Station/Slotz/Slot0"}})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/target/object: \"/Station\" has no child named \"Slotz\"; did you mean \"Slots\"?"},
        ErrorCase{"unknown scene root", HolderWith(R"({"targets": [{"object": "/Statoin"}]})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/targets/0/object: no scene root object named \"Statoin\"; did you mean \"Station\"?"},
        ErrorCase{"relative path in the scene", HolderWith(R"({"target": {"object": "Slots"}})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/target/object: relative path \"Slots\" outside a template; paths in the scene and in "
                      "assets start with \"/\""},
        ErrorCase{"object without the component", HolderWith(R"({"peer": {"object": "/Station/Slots"}})"),
                  "test.json:" + HOLDER_FIELDS + "/peer/object: object \"/Station/Slots\" has no TestHolder"},
        ErrorCase{"object without the named component",
                  HolderWith(R"({"marked": {"object": "/H", "component": "TestProbe"}})"),
                  "test.json:" + HOLDER_FIELDS + "/marked/object: object \"/H\" has no TestProbe"},
        ErrorCase{"named component of the wrong type",
                  HolderWith(R"({"peer": {"object": "/H", "component": "TestProbe"}})"),
                  "test.json:" + HOLDER_FIELDS + "/peer/component: a TestProbe is not a TestHolder"},
        ErrorCase{"unknown template", HolderWith(R"({"target": {"template": "CarB"}})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/target/template: unknown template \"CarB\"; did you mean \"CarA\"?"},
        ErrorCase{"reference form", HolderWith(R"({"target": "/Station"})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/target: expected an object reference {\"object\": PATH} or {\"template\": NAME}, "
                      "found \"/Station\""},
        ErrorCase{"unknown asset", HolderWith(R"({"table": {"asset": "Prizes"}})"),
                  "test.json:" + HOLDER_FIELDS +
                      "/table/asset: unknown asset \"Prizes\"; did you mean \"Prices\"?"},
        ErrorCase{
            "asset of another type", HolderWith(R"({"table": {"asset": "OnePrice"}})"),
            "test.json:" + HOLDER_FIELDS + "/table/asset: asset \"OnePrice\" is a Price, not a PriceTable"},
        ErrorCase{
            "unknown asset type", Level("[]", "{}", R"({"Table": {"type": "PriceTabel"}})"),
            "test.json:/assets/Table/type: unknown asset type \"PriceTabel\"; did you mean \"PriceTable\"?"},
        ErrorCase{"duplicate template", Level("[]", R"({"CarA": {}, "CarB": {}, "CarA": {"name": "Other"}})"),
                  "test.json:/templates/CarA: template \"CarA\" is defined twice"},
        ErrorCase{
            "duplicate asset",
            Level("[]", "{}", R"({"Prices": {"type": "PriceTable"}, "Prices": {"type": "PriceTable"}})"),
            "test.json:/assets/Prices: asset \"Prices\" is defined twice"},
        ErrorCase{"duplicate field", HolderWith(R"({"count": 1, "count": 2})"),
                  "test.json:" + HOLDER_FIELDS + "/count: key \"count\" appears twice"},
        ErrorCase{
            "template containing itself", Level("[]", R"({"Car": {"children": [{"template": "Car"}]}})"),
            "test.json:/templates/Car/children/0/template: template \"Car\" contains itself (Car -> Car)"},
        ErrorCase{
            "templates containing each other",
            Level(
                "[]",
                R"({"A": {"children": [{"template": "B"}]}, "B": {"children": [{"name": "X", "children": [{"template": "A"}]}]}})"),
            "test.json:/templates/B/children/0/children/0/template: template \"A\" contains itself (A -> B "
            "-> A)"},
        ErrorCase{
            "template naming itself",
            Level(
                "[]",
                R"({"Car": {"components": [{"type": "TestHolder", "fields": {"target": {"template": "Car"}}}]}})"),
            "test.json:/templates/Car/components/0/fields/target/template: template \"Car\" names itself; "
            "inside it, its root is {\"object\": \".\"}"},
        ErrorCase{
            "template naming a template that holds it",
            Level("[]",
                  R"({"Car": {"children": [{"template": "Spawner"}]},
                    "Spawner": {"components": [{"type": "TestHolder", "fields": {"target": {"template": "Car"}}}]}})"),
            "test.json:/templates/Spawner/components/0/fields/target/template: template \"Car\" holds a copy "
            "of \"Spawner\", so in copies of \"Car\" this would name the copy itself, not the template"},
        ErrorCase{"chain of copies too long", Level(R"([{"template": "T0"}])", CopyChain(300, 1)),
                  "test.json:/templates/T255/template: objects and copies of templates nest more than 256 "
                  "levels deep here"},
        ErrorCase{"copies nesting objects too deep", Level("[]", CopyChain(3, 100)),
                  "test.json:/templates/T0" + Repeated("/children/0", 99) +
                      "/template: objects and copies of templates nest more than 256 levels deep here"},
        ErrorCase{"copies multiplying past the object limit", Level("[]", Doubling(40)),
                  "test.json: the level would build more than 100000 objects, templates and scene together"},
        ErrorCase{"ambiguous path", Level(R"([{"name": "A", "children": [{"name": "W"}, {"name": "W"}]},
                                             {"name": "H", "components": [{"type": "TestHolder", "fields": {"target": {"object": "/A/W"}}}]}])"),
                  "test.json:/scene/1/components/0/fields/target/object: \"/A\" has 2 children named \"W\"; "
                  "the path is ambiguous"}),
    [](const testing::TestParamInfo<ErrorCase>& info) {
        // GoogleTest accepts letters, digits and underscores here. "whole double just past int64"
        // becomes whole_double_just_past_int64.
        std::string name;
        // The temporary string is the range expression itself, so the loop keeps it alive until it
        // ends.
        for (const char c : std::string(info.param.what)) {
            // std::isalnum takes an unsigned char value or EOF; another negative char passed as it
            // stands would be undefined behaviour.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// The level has four mistakes of three kinds: two fields of the wrong type, an unknown component
// type and a path that leads nowhere. A loader that stopped at the first, or skipped references
// after a bad field, would return fewer lines.
TEST_F(LevelTest, ReportsEveryProblemNotOnlyTheFirst) {
    const auto check = Check(Level(
        R"([{"name": "A", "components": [{"type": "TestHolder", "fields": {"count": true, "speed": "x"}}]},
                                       {"name": "B", "components": [{"type": "Nope"}]}])",
        R"({"T": {"components": [{"type": "TestHolder", "fields": {"target": {"object": "Missing"}}}]}})"));
    // ElementsAre checks the order as well: the scene's lines in the order of their objects and
    // fields, then the template's. "Missing" has no leading slash, so it is looked up from the
    // template's root, which the message calls ".".
    EXPECT_THAT(check.errors,
                ElementsAre("test.json:/scene/0/components/0/fields/count: expected an integer, found true",
                            "test.json:/scene/0/components/0/fields/speed: expected a number, found \"x\"",
                            "test.json:/scene/1/components/0/type: unknown component type \"Nope\"",
                            "test.json:/templates/T/components/0/fields/target/object: \".\" has no child "
                            "named \"Missing\""));
}

// Guards the rule that a level is loaded as a whole or not at all. Objects, a template copy and an
// asset come out right before the bad path, so a loader that built as it read would have left some
// of them behind by the time it met the mistake.
TEST_F(LevelTest, AFileWithErrorsChangesNothingInTheWorld) {
    // An object made outside the level gives the world something to lose, so a load that cleared
    // the world on failure would show in the count.
    Object("Existing");
    // Taken after Existing is made and before loading, as the later comparison needs the count
    // that the failed load started from.
    const std::size_t before = world.ObjectCount();
    // Everything is fine but one reference at the very end.
    const std::string content =
        Level(R"([{"name": "A", "components": [{"type": "TestProbe", "fields": {"note": "a"}}],
                                           "children": [{"name": "B"}, {"template": "T"}]},
                                          {"name": "C", "components": [{"type": "TestHolder", "fields": {"target": {"object": "/A/Nope"}}}]}])",
              R"({"T": {"components": [{"type": "TestProbe"}]}})", R"({"Prices": {"type": "PriceTable"}})");
    try {
        Load(content);
        // Reached when Load returns normally. FAIL records the failure and leaves the test, and by
        // default it throws nothing that the catch below could take for the expected error.
        FAIL() << "loading should have failed";
    } catch (const engine::level::LevelLoadError& error) {
        // One line is expected, for the bad path in C; the substring pins the place and leaves the
        // wording to the table above.
        EXPECT_THAT(error.Lines(),
                    ElementsAre(testing::HasSubstr("/scene/1/components/0/fields/target/object")));
    }
    EXPECT_EQ(world.ObjectCount(), before);
    // The count alone would miss objects that were built and removed again. The level holds
    // TestProbe components in A and in template T, and this journal must have no entry from them.
    EXPECT_TRUE(world.ClassState<ProbeJournal>().entries.empty());
}

}  // namespace
}  // namespace level_test
