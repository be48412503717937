/*
 * Tests callback lists in level data: a JSON list of object, component, method and argument is
 * read into a LevelCallbackList field, and invoking that field must make the listed calls in
 * order. The load tests wrap their list in a fixed level through WithCallbacks, load it into the
 * world, invoke the caller's field and compare Calls() with the expected journal. The called
 * methods and Calls() meet in the CallJournal held as class state of that one world. The
 * parameterised error tests pass the same level through Check instead, invoke nothing and compare
 * the reported line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/level/types/LevelCallbackList.h"
#include "tests/engine/level/LevelFixture.h"

namespace level_test {
namespace {

using testing::ElementsAre;

// Notes the calls it receives as "Name.method(argument)".
struct CallJournal {
    std::vector<std::string> calls;
};

// Reset is registered on this type alone, so calling it through TestCalled tests that Inherits
// passes on methods too.
class CalledBase : public engine::Component {
public:
    void Reset() { Note("Reset()"); }

protected:
    void Note(const std::string& call) {
        // The journal is looked up by type in the object's world, so calls on different objects
        // land in one list, in the order they were made. The object's name in front tells them
        // apart.
        World().ClassState<CallJournal>().calls.push_back(Object().Name() + "." + call);
    }
};

// The methods differ in their parameters: none, a number, a flag, text by const reference, an
// object reference by value, and three mixed arguments. A callback has to turn JSON into each of
// these.
class Called : public CalledBase {
public:
    void Open() { Note("Open()"); }
    void Count(int n) { Note("Count(" + std::to_string(n) + ")"); }
    // std::to_string writes a float with six decimals, so 0.5 is noted as "Scale(0.500000)" and
    // the expectations must spell it that way.
    void Scale(float f) { Note("Scale(" + std::to_string(f) + ")"); }
    void Toggle(bool b) { Note(b ? "Toggle(true)" : "Toggle(false)"); }
    void Say(const std::string& text) { Note("Say(" + text + ")"); }
    // A reference may point at nothing, so it is tested before its name is read; the journal then
    // says "none".
    void Show(engine::Ref<engine::SceneObject> object) {
        Note("Show(" + (object ? object->Name() : "none") + ")");
    }
    void Send(Fuel fuel, float amount, const engine::Ref<engine::SceneObject>& to) {
        // The enum is noted by its number: Petrol is 0, Diesel 1 and Electric 2, so "Electric" in
        // the JSON appears as 2.
        Note("Send(" + std::to_string(static_cast<int>(fuel)) + "," + std::to_string(amount) + "," +
             (to ? to->Name() : "none") + ")");
    }
};

class Caller : public engine::Component {
public:
    engine::types::LevelCallbackList onDone;
};

class LevelCallbackTest : public LevelTest {
protected:
    LevelCallbackTest() {
        // Reset is not repeated in the list for Called below; a callback that names TestCalled
        // finds it through Inherits.
        registry.Record<CalledBase>("TestCalledBase").Method("Reset", &CalledBase::Reset);
        registry.Component<Called>("TestCalled")
            .Inherits<CalledBase>()
            .Method("Open", &Called::Open)
            .Method("Count", &Called::Count)
            .Method("Scale", &Called::Scale)
            .Method("Toggle", &Called::Toggle)
            .Method("Say", &Called::Say)
            .Method("Show", &Called::Show)
            .Method("Send", &Called::Send);
        registry.Component<Caller>("TestCaller").Field("onDone", &Caller::onDone);
    }

    // A caller with the given callbacks, two called objects and a template holding a caller that
    // calls into its own copy.
    static std::string WithCallbacks(const std::string& callbacks) {
        // The text is spliced in as raw JSON, so it need not be a valid list, which the error
        // tests use. The caller must stay third in the scene, because those tests expect its
        // errors under /scene/2. In the template, "." names the object that holds the callback and
        // "Part" its child, so both can be resolved anew in a copy.
        return Level(R"([{"name": "A", "components": [{"type": "TestCalled"}]},
                         {"name": "B", "components": [{"type": "TestCalled"}], "children": [{"name": "Inner"}]},
                         {"name": "Caller", "components": [{"type": "TestCaller", "fields": {"onDone": )" +
                         callbacks + "}}]}]",
                     R"({"Kit": {"components": [{"type": "TestCalled"},
                                   {"type": "TestCaller", "fields": {"onDone": [
                                     {"object": ".", "component": "TestCalled", "method": "Show",
                                      "argument": {"object": "Part"}},
                                     {"object": ".", "component": "TestCalled", "method": "Send",
                                      "arguments": ["Electric", 2, {"object": "Part"}]}]}}],
                         "children": [{"name": "Part"}]}})");
    }

    const std::vector<std::string>& Calls() { return world.ClassState<CallJournal>().calls; }
};

TEST_F(LevelCallbackTest, CallsEachEntryInOrderWithItsArgument) {
    const auto level = Load(WithCallbacks(R"([
        {"object": "/A", "component": "TestCalled", "method": "Open"},
        {"object": "/B", "component": "TestCalled", "method": "Count", "argument": 2},
        {"object": "/A", "component": "TestCalled", "method": "Scale", "argument": 0.5},
        {"object": "/B", "component": "TestCalled", "method": "Toggle", "argument": true},
        {"object": "/A", "component": "TestCalled", "method": "Say", "argument": "hi"},
        {"object": "/A", "component": "TestCalled", "method": "Show", "argument": {"object": "/B/Inner"}},
        {"object": "/B", "component": "TestCalled", "method": "Reset"}])"));
    // Nothing is invoked before this, and ElementsAre compares the whole journal, so a call made
    // while loading would fail the test too.
    world.FindObject("Caller")->Get<Caller>()->onDone.Invoke();
    EXPECT_THAT(Calls(), ElementsAre("A.Open()", "B.Count(2)", "A.Scale(0.500000)", "B.Toggle(true)",
                                     "A.Say(hi)", "A.Show(Inner)", "B.Reset()"));
}

TEST_F(LevelCallbackTest, AnEmptyListAndADestroyedTargetCallNothing) {
    const auto level =
        Load(WithCallbacks(R"([{"object": "/A", "component": "TestCalled", "method": "Open"}])"));
    // Only A is destroyed below, so this reference to the caller's component stays usable after
    // the frame.
    Caller& caller = *world.FindObject("Caller")->Get<Caller>();
    world.Destroy(*world.FindObject("A"));
    Frames(1);
    caller.onDone.Invoke();
    // This caller was never attached to an object and its list was never filled, so invoking it
    // must work without either.
    Caller().onDone.Invoke();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(LevelCallbackTest, ACopiedTemplateCallsIntoTheCopyWithReferencesIntoIt) {
    // The scene's own caller gets an empty list, which leaves the copy as the source of the calls
    // checked below.
    const auto level = Load(WithCallbacks("[]"));
    engine::SceneObject& copy = world.Instantiate(*level.Template("Kit"));
    // The new name shows in the journal that the calls reached the copy and not the template it
    // was made from.
    copy.SetName("KitCopy");
    copy.Get<Caller>()->onDone.Invoke();
    // A fatal assertion, so the test stops here if the calls are wrong and does not go on to take
    // the list apart.
    ASSERT_THAT(Calls(), ElementsAre("KitCopy.Show(Part)", "KitCopy.Send(2,2.000000,Part)"));
    const engine::types::LevelCallback& callback = copy.Get<Caller>()->onDone.callbacks.at(0);
    // The template and its copy both have a child named Part, so the journal cannot tell them
    // apart; comparing addresses does.
    EXPECT_EQ(callback.target.Get(), copy.Get<Called>());
    // The cast is not checked at run time. It holds because entry 0 calls Show, whose single
    // parameter is this Ref type; an entry for another method would need another type.
    EXPECT_EQ(static_cast<engine::Ref<engine::SceneObject>*>(callback.argument.get())->Get(),
              &copy.Node().Child(0).Object());
}

// A JSON null gives an empty reference, noted as "none", and the whole number -1 is accepted for a
// float, noted as -1.000000.
TEST_F(LevelCallbackTest, AMethodOfSeveralArgumentsTakesThemAsAListInOrder) {
    const auto level = Load(WithCallbacks(R"([
        {"object": "/A", "component": "TestCalled", "method": "Send", "arguments": ["Diesel", 0.5, {"object": "/B/Inner"}]},
        {"object": "/B", "component": "TestCalled", "method": "Send", "arguments": ["Petrol", -1, null]}])"));
    world.FindObject("Caller")->Get<Caller>()->onDone.Invoke();
    EXPECT_THAT(Calls(), ElementsAre("A.Send(1,0.500000,Inner)", "B.Send(0,-1.000000,none)"));
}

// One mistake in a callback list: callbacks is the JSON put into onDone, and line is what the
// error says after the path of that field, starting with either a further path or a colon.
struct CallbackError {
    const char* what;
    std::string callbacks;
    std::string line;
    // Lines the reference resolver writes are matched up to the place only.
    bool placeOnly = false;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case with it; otherwise
// it would print the bytes of the struct.
void PrintTo(const CallbackError& error, std::ostream* out) {
    *out << error.what;
}

class LevelCallbackErrors : public LevelCallbackTest, public testing::WithParamInterface<CallbackError> {};

TEST_P(LevelCallbackErrors, ReportsOneLocatedLine) {
    // For the unknown key case this gives "test.json:/scene/2/components/0/fields/onDone/0/arg:
    // unknown key "arg" of a callback".
    const std::string line = "test.json:/scene/2/components/0/fields/onDone" + GetParam().line;
    // ElementsAre with one matcher also demands that there is exactly one error. StartsWith and
    // StrEq return different types, so both are wrapped in Matcher<std::string> to let the
    // conditional choose between them.
    EXPECT_THAT(Check(WithCallbacks(GetParam().callbacks)).errors,
                ElementsAre(GetParam().placeOnly ? testing::Matcher<std::string>(testing::StartsWith(line))
                                                 : testing::Matcher<std::string>(testing::StrEq(line))));
}

// The expected paths follow a rule: something missing is reported at the entry, as in "/0:", and
// something wrong at its own key, as in "/0/method:". A bad item in a list of arguments adds its
// index, as in "/0/arguments/1:".
INSTANTIATE_TEST_SUITE_P(
    EachMistake, LevelCallbackErrors,
    testing::Values(
        CallbackError{"not a list", R"({"object": "/A"})",
                      R"(: expected a list of callbacks {"object": PATH, "component": TYPE, "method": NAME, )"
                      R"("argument": VALUE}, found an object)"},
        CallbackError{"unknown method", R"([{"object": "/A", "component": "TestCalled", "method": "Opn"}])",
                      R"(/0/method: TestCalled has no method "Opn" that level data may call; did you mean )"
                      R"("Open"?)"},
        CallbackError{"unknown component",
                      R"([{"object": "/A", "component": "TestCaled", "method": "Open"}])",
                      R"(/0/component: unknown component type "TestCaled"; did you mean "TestCalled"?)"},
        CallbackError{"component not on the object",
                      R"([{"object": "/Caller", "component": "TestCalled", "method": "Open"}])",
                      R"(/0/object: object "/Caller" has no TestCalled)", true},
        CallbackError{"missing object", R"([{"component": "TestCalled", "method": "Open"}])",
                      R"(/0: missing "object" of this callback)"},
        CallbackError{"missing method", R"([{"object": "/A", "component": "TestCalled"}])",
                      R"(/0: missing "method" of this callback)"},
        CallbackError{"unknown key",
                      R"([{"object": "/A", "component": "TestCalled", "method": "Open", "arg": 1}])",
                      R"(/0/arg: unknown key "arg" of a callback)"},
        CallbackError{"argument to a method without one",
                      R"([{"object": "/A", "component": "TestCalled", "method": "Open", "argument": 1}])",
                      R"(/0/argument: TestCalled.Open takes no argument)"},
        CallbackError{"missing argument",
                      R"([{"object": "/A", "component": "TestCalled", "method": "Count"}])",
                      R"(/0: missing "argument" of TestCalled.Count: expected an integer)"},
        CallbackError{
            "wrong argument",
            R"([{"object": "/A", "component": "TestCalled", "method": "Count", "argument": "two"}])",
            R"(/0/argument: expected an integer, found "two")"},
        CallbackError{"one argument as a list",
                      R"([{"object": "/A", "component": "TestCalled", "method": "Count", "arguments": [1]}])",
                      R"(/0/arguments: TestCalled.Count takes one argument, written as "argument")"},
        CallbackError{"several arguments as one",
                      R"([{"object": "/A", "component": "TestCalled", "method": "Send", "argument": 1}])",
                      R"(/0/argument: TestCalled.Send takes 3 arguments, written as a list in "arguments")"},
        CallbackError{"missing arguments",
                      R"([{"object": "/A", "component": "TestCalled", "method": "Send"}])",
                      R"(/0: missing "arguments" of TestCalled.Send: expected [a Fuel name, a number, )"
                      R"(an object reference {"object": PATH} or {"template": NAME}])"},
        CallbackError{
            "too few arguments",
            R"([{"object": "/A", "component": "TestCalled", "method": "Send", "arguments": ["Petrol", 1]}])",
            R"(/0/arguments: expected a list of 3 arguments [a Fuel name, a number, an object )"
            R"(reference {"object": PATH} or {"template": NAME}], found)",
            true},
        CallbackError{"a wrong one of several arguments",
                      R"([{"object": "/A", "component": "TestCalled", "method": "Send",
                           "arguments": ["Petrol", "lots", null]}])",
                      R"(/0/arguments/1: expected a number, found "lots")"},
        CallbackError{
            "wrong object argument",
            R"([{"object": "/A", "component": "TestCalled", "method": "Show", "argument": {"object": "/Nope"}}])",
            R"(/0/argument/object: )", true}));

}  // namespace
}  // namespace level_test
