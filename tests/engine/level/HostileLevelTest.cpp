// Levels written to hurt: huge names, stray bytes, deep nesting, negative sizes. Each problem must
// stay one short line of valid text, found in time that grows with the file, not its square.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/level/LevelFixture.h"

namespace level_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One faulty level and the single line it must produce. The description also becomes the test's
// name, through the generator at the end of the table.
struct HostileCase {
    const char* what;
    // The complete text of the file, which may hold NUL bytes. Cases with a NUL build it with an
    // explicit length, since a plain literal would be cut there.
    std::string content;
    std::string line;
};

// Prints the description alone, which keeps contents of 128 KiB and more out of the test output.
void PrintTo(const HostileCase& hostile, std::ostream* out) {
    *out << hostile.what;
}

// 131072 characters. The unterminated text puts 62 characters in front of them, so its error is at
// column 62 + 131072 + 1 = 131135, just past the end.
const std::string LONG_NAME = Repeated("x", 128 * 1024);
// What messages show of LONG_NAME: cut, its closing quote replaced by the ellipsis.
const std::string LONG_NAME_SHOWN = "\"" + Repeated("x", 80) + "...";
// These three bytes take up no column: in the case that uses them, the stray brace is reported at
// column 12, its place in the text after the mark.
const std::string BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// Templates C0 ... C<count - 1>, each holding a copy of the next, the last one of the first.
std::string TemplateCycle(int count) {
    // The modulo closes the ring: with count 3, C0 holds C1, C1 holds C2 and C2 holds C0. The case
    // with 40 templates is long enough for the message to shorten the chain in the middle.
    std::string templates;
    for (int i = 0; i < count; ++i) {
        templates.append(i == 0 ? "" : ", ")
            .append(R"("C)" + std::to_string(i) + R"(": {"children": [{"template": "C)")
            .append(std::to_string((i + 1) % count) + R"("}]})");
    }
    return "{" + templates + "}";
}

// `levels` scene objects nested in each other, the deepest a copy of template T0.
std::string SceneAbove(int levels) {
    // The copy itself is one of the levels, so levels - 1 objects are wrapped around it: 1 gives
    // just [{"template": "T0"}]. With 59 the copy sits below 58 objects, hence the 58
    // "/children/0" in the expected place. The argument must be at least 1.
    return "[" + Repeated(R"({"name": "N", "children": [)", levels - 1) + R"({"template": "T0"})" +
           Repeated("]}", levels - 1) + "]";
}

// A root "Big" with `count` children C0, C1, ..., and a holder naming "/Big/<name>".
std::string ReferenceAmongSiblings(int count, const std::string& name) {
    // The number of children decides whether a misspelt name gets a suggestion: "C1x" among 10 is
    // answered with "C1", among 300 with no guess.
    std::string children;
    for (int i = 0; i < count; ++i) {
        children.append(i == 0 ? "" : ",").append(R"({"name": "C)" + std::to_string(i) + R"("})");
    }
    // Big is the first root and H the second, so errors about the reference are placed under
    // /scene/1.
    return Level(
        R"([{"name": "Big", "children": [)" + children +
        R"(]}, {"name": "H", "components": [{"type": "TestHolder", "fields": {"target": {"object": "/Big/)" +
        name + R"("}}}]}])");
}

class HostileLevels : public LevelTest, public testing::WithParamInterface<HostileCase> {};

// ElementsAre demands exactly one line, so a single fault must not set off follow-up errors.
TEST_P(HostileLevels, ReportOneShortLineOfValidText) {
    const auto errors = Check(GetParam().content).errors;
    EXPECT_THAT(errors, ElementsAre(GetParam().line));
    // Deep places make long pointers; what the file spells out is cut.
    for (const std::string& line : errors) {
        // The longest place, 58 times "/children/0", takes 638 bytes by itself, which is why the
        // bound isn't tighter.
        EXPECT_LT(line.size(), 1000U);
    }
}

// Positions follow two conventions: bytes count from 0 and columns from 1, so the bad byte 63 is
// at 1:64. Columns count characters: in {"éé€": } the closing brace is the 9th character though it
// is the 13th byte. Long texts are cut at different lengths: names after 80 characters, but the
// version and the parser's last-read text after 40, counting the opening quote.
INSTANTIATE_TEST_SUITE_P(
    EachKind, HostileLevels,
    testing::Values(
        HostileCase{"huge unknown component type",
                    Level(R"([{"name": "A", "components": [{"type": ")" + LONG_NAME + R"("}]}])"),
                    "test.json:/scene/0/components/0/type: unknown component type " + LONG_NAME_SHOWN},
        HostileCase{"reference to a huge name",
                    HolderWith(R"({"target": {"object": "/Station/)" + LONG_NAME + R"("}})"),
                    "test.json:" + HOLDER_FIELDS + "/target/object: \"/Station\" has no child named " +
                        LONG_NAME_SHOWN},
        HostileCase{"huge key, in the place too", HolderWith(R"({")" + LONG_NAME + R"(": 1})"),
                    "test.json:" + HOLDER_FIELDS + "/" + Repeated("x", 80) + "...: unknown field " +
                        LONG_NAME_SHOWN + " of TestHolder"},
        HostileCase{"huge version",
                    R"({"format": "station-level", "version": ")" + LONG_NAME + R"(", "scene": []})",
                    "test.json:/version: unsupported version \"" + Repeated("x", 39) +
                        "...; this build reads version 1"},
        HostileCase{"control characters in a name",
                    Level(R"([{"name": "A", "components": [{"type": "Bell\u0007\u001b[2J"}]}])"),
                    "test.json:/scene/0/components/0/type: unknown component type \"Bell\\u0007\\u001b[2J\""},
        HostileCase{"byte that is not UTF-8", Level("[{\"name\": \"A\xff\"}]"),
                    "test.json:1:64: binary data at byte 63; a level is a JSON text file"},
        HostileCase{"a picture, not text", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                    "test.json:1:1: binary data at byte 0; a level is a JSON text file"},
        HostileCase{"a NUL byte after the document, which the JSON library takes for the end",
                    Level("[]") + std::string("\0trailing", 9),
                    "test.json:1:" + std::to_string(Level("[]").size() + 1) + ": binary data at byte " +
                        std::to_string(Level("[]").size()) + "; a level is a JSON text file"},
        HostileCase{"a second document after the first", Level("[]") + "\n{}",
                    "test.json:2:1: more after the level's JSON document, from byte " +
                        std::to_string(Level("[]").size() + 1) + "; a level file holds one JSON object"},
        HostileCase{
            "unterminated huge text",
            R"({"format": "station-level", "version": 1, "scene": [{"name": ")" + LONG_NAME,
            "test.json:1:131135: malformed JSON: syntax error while parsing value - invalid string: missing "
            "closing quote; last read: '\"" +
                Repeated("x", 39) + "...'"},
        HostileCase{"byte-order mark before malformed JSON", BYTE_ORDER_MARK + "{\"format\": }",
                    "test.json:1:12: malformed JSON: syntax error while parsing value - unexpected '}'; "
                    "expected '[', "
                    "'{', or a literal"},
        HostileCase{
            "characters of several bytes count one column each", "{\"éé€\": }",
            "test.json:1:9: malformed JSON: syntax error while parsing value - unexpected '}'; expected '[', "
            "'{', or a literal"},
        HostileCase{"long cycle of templates", Level("[]", TemplateCycle(40)),
                    "test.json:/templates/C39/children/0/template: template \"C0\" contains itself (C0 -> C1 "
                    "-> C2 -> "
                    "... -> C38 -> C39 -> C0)"},
        HostileCase{"scene too deep through a copy", Level(SceneAbove(59), CopyChain(2, 100)),
                    "test.json:/scene/0" + Repeated("/children/0", 58) +
                        "/template: objects and copies of templates nest more than 256 levels deep here"},
        HostileCase{
            "one level too deep through a chain of copies",
            Level(R"([{"template": "T0"}])", CopyChain(256, 2)),
            "test.json:/templates/T0/children/0/template: objects and copies of templates nest more than 256 "
            "levels deep here"},
        HostileCase{
            "misspelt name among a few siblings", ReferenceAmongSiblings(10, "C1x"),
            "test.json:/scene/1/components/0/fields/target/object: \"/Big\" has no child named \"C1x\"; did "
            "you mean \"C1\"?"},
        HostileCase{
            "misspelt name among too many siblings to guess", ReferenceAmongSiblings(300, "C1x"),
            "test.json:/scene/1/components/0/fields/target/object: \"/Big\" has no child named \"C1x\""},
        HostileCase{"negative count", HolderWith(R"({"capacity": -5})"),
                    "test.json:" + HOLDER_FIELDS + "/capacity: -5 is negative; this field takes 0 or more"},
        HostileCase{"negative size", HolderWith(R"({"extent": [1, -2, -3]})"),
                    "test.json:" + HOLDER_FIELDS + "/extent/1: -2 is negative; this field takes 0 or more"},
        HostileCase{
            "negative duration in a list", HolderWith(R"({"durations": [0.5, 0, -0.25]})"),
            "test.json:" + HOLDER_FIELDS + "/durations/2: -0.25 is negative; this field takes 0 or more"}),
    [](const testing::TestParamInfo<HostileCase>& info) {
        // GoogleTest takes just letters, digits and underscores in a name, so "byte that is not
        // UTF-8" becomes "byte_that_is_not_UTF_8". Two descriptions that differ in punctuation
        // alone would collide.
        std::string name;
        for (const char c : std::string(info.param.what)) {
            // std::isalnum is undefined for negative values other than EOF, which a plain char may
            // hold, hence the cast.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

// Sits right at the limit that two cases in the table above exceed by one: there the chain has 256
// templates instead of 255, and the scene 59 levels instead of 58.
TEST_F(LevelTest, NestingCountsEachObjectOnceUpToTheLimit) {
    // A copy stands in its template's root: 256 objects deep through 255 templates, and through
    // the scene, are within the limit.
    EXPECT_THAT(Check(Level(R"([{"template": "T0"}])", CopyChain(255, 2))).errors, IsEmpty());
    // 57 objects stand above the copy here. One more with the same chain is refused, so this uses
    // up the 256 levels exactly.
    EXPECT_THAT(Check(Level(SceneAbove(58), CopyChain(2, 100))).errors, IsEmpty());
    // Templates whose roots are copies build one object however long the chain.
    EXPECT_THAT(Check(Level(R"([{"template": "T0"}])", CopyChain(200, 1))).errors, IsEmpty());
}

// The fields that refuse negatives, capacity, extent and durations, must still accept zeros and an
// empty list, while count, offset and the object's scale keep their sign through loading.
TEST_F(LevelTest, ZeroAndNegativesWhereTheyMeanSomethingAreTaken) {
    const auto level = Load(Level(
        R"([{"name": "Mirror", "scale": [-1, 1, 1], "components": [{"type": "TestHolder", "fields":
            {"capacity": 0, "extent": [0, 0, 0], "durations": [], "count": -1, "offset": [-1, -2, -3]}}]}])"));
    const auto& holder = *level.Roots().front()->Get<Holder>();
    EXPECT_EQ(holder.count, -1);
    EXPECT_EQ(holder.offset, engine::Vec3(-1, -2, -3));
    EXPECT_EQ(level.Roots().front()->Node().LocalScale(), engine::Vec3(-1, 1, 1));
}

TEST_F(LevelTest, ManyChildrenAndReferencesResolveToTheRightOnes) {
    // Enough siblings that only an index finds them quickly; a template's children come before
    // the copy's own, as they are built.
    std::string children;
    // The references run backwards through the children, so the first names C999 and the last C0.
    // A lookup that simply followed the order of the children would give the wrong ends.
    std::string targets;
    for (int i = 0; i < 1000; ++i) {
        children.append(i == 0 ? "" : ",").append(R"({"name": "C)" + std::to_string(i) + R"("})");
        targets.append(i == 0 ? "" : ",")
            .append(R"({"object": "/Copy/C)" + std::to_string(999 - i) + R"("})");
    }
    // The paths go through the name of the copy, "Copy", not that of its template, "Big". The
    // children from the template and the copy's own child "Own" must be found under the same
    // parent.
    const auto level = Load(Level(R"([{"template": "Big", "name": "Copy", "children": [{"name": "Own"}]},
                      {"name": "H", "components": [{"type": "TestHolder", "fields": {"target": {"object": "/Copy/Own"},
                       "targets": [)" +
                                      targets + "]}}]}]",
                                  R"({"Big": {"children": [)" + children + "]}}"));
    const auto& holder = *level.Roots()[1]->Get<Holder>();
    // Stops on a wrong count, since front and back of an empty list must not be read.
    ASSERT_EQ(holder.targets.size(), 1000U);
    EXPECT_EQ(holder.targets.front()->Name(), "C999");
    EXPECT_EQ(holder.targets.back()->Name(), "C0");
    EXPECT_EQ(holder.target->Name(), "Own");
    // Compares addresses, so Own must hang below the loaded copy itself and not below another
    // object of that name.
    EXPECT_EQ(&holder.target->Node().Parent()->Object(), level.Roots()[0].Get());
}

// The object has 43 members, 41 of them distinct. One repeated key has its first use early on, at
// f7, and the other near the end.
TEST_F(LevelTest, RepeatedKeysInLargeObjectsAreReportedInPlace) {
    std::string fields;
    for (int i = 0; i < 40; ++i) {
        fields += R"("f)" + std::to_string(i) + R"(": {}, )";
    }
    // The second f7 is a number, not a template, yet the duplicate is the one complaint about it.
    const auto check = Check(Level("[]", "{" + fields + R"("T": {}, "f7": 2, "T": {}})"));
    EXPECT_THAT(check.errors, ElementsAre("test.json:/templates/f7: template \"f7\" is defined twice",
                                          "test.json:/templates/T: template \"T\" is defined twice"));
}

}  // namespace
}  // namespace level_test
