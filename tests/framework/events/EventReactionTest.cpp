/*
 * Loads small levels from text and checks that an event reaction calls the methods it lists when
 * its event is raised. Tests build the level text with Reaction and Scene, load it into the world,
 * raise events through EventController and read what the sink's Noter wrote to a journal kept in
 * the world's class state. A parameterised suite hands faulty event descriptions to the loader's
 * check instead and compares the reported error line, including its path in the level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start/RegisterAllComponents.h"
#include "engine/level/LevelLoader.h"
#include "engine/level/types/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/effects/CameraShaker.h"
#include "framework/events/AreaUnlockedData.h"
#include "framework/events/EventController.h"
#include "framework/events/EventReaction.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::AreaUnlockedData;
using framework::EventController;
using framework::ObservedEventType;
using testing::ElementsAre;

struct ReactionJournal {
    std::vector<std::string> calls;
};

// Notes "Object.Note(text)" for each call it receives.
class Noter : public engine::Component {
public:
    // The journal belongs to the world, so noters write to one shared list in call order;
    // Note("stand") on the sink adds "Sink.stand".
    void Note(const std::string& text) {
        World().ClassState<ReactionJournal>().calls.push_back(Object().Name() + "." + text);
    }
};

class EventReactionTest : public testing_support::TestWorld {
protected:
    // The noter is registered under a type name and a method name, because the level text below
    // refers to both.
    EventReactionTest() {
        app::RegisterAllComponents(registry);
        registry.Component<Noter>("TestNoter").Method("Note", &Noter::Note);
    }

    engine::level::LevelCheck Check(const std::string& reactions) const {
        return engine::level::LevelLoader(registry).Check({"reactions.json", Scene(reactions)});
    }
    engine::level::LoadedLevel Load(const std::string& reactions) {
        return engine::level::LevelLoader(registry).Load({"reactions.json", Scene(reactions)}, world);
    }

    // A stand to filter by, a noter to call, and one object per reaction, "R0", "R1", ...
    static std::string Scene(const std::string& reactions) {
        // The argument becomes the children value and must therefore be a complete JSON array,
        // brackets included. Reactions has to stay the fourth root object, since the expected
        // error paths begin with /scene/3.
        return R"({"format": "station-level", "version": 1, "scene": [
            {"name": "Stand"}, {"name": "Other"},
            {"name": "Sink", "components": [{"type": "TestNoter"}]},
            {"name": "Reactions", "children": )" +
               reactions + "}]}";
    }

    // A reaction that notes `text` on the sink when `observed` is raised.
    static std::string Reaction(const std::string& name, const std::string& observed,
                                const std::string& text) {
        // The observed event is pasted in as raw JSON, so a plain event name must bring its own
        // quotes. The name and the text are put between quotes without escaping, so they must not
        // contain quotes or backslashes.
        return R"({"name": ")" + name +
               R"(", "components": [{"type": "EventReaction", "fields": {"observedEvent": )" + observed +
               R"(, "reactions": [{"object": "/Sink", "component": "TestNoter", "method": "Note",
               "argument": ")" +
               text + R"("}]}}]})";
    }

    const std::vector<std::string>& Calls() { return world.ClassState<ReactionJournal>().calls; }

    engine::types::TypeRegistry registry;
};

TEST_F(EventReactionTest, RunsItsCallsOncePerRaiseOfItsEventWhosePayloadFits) {
    const auto level =
        Load("[" + Reaction("R0", R"("AreaUnlocked")", "any area") + "," +
             Reaction("R1", R"({"event": "AreaUnlocked", "payload": {"object": "/Stand"}})", "stand") + "," +
             Reaction("R2", R"({"event": "FuelJobToggled", "payload": true})", "fuel on") + "," +
             Reaction("R3", R"("CarRepaired")", "repaired") + "]");
    engine::SceneObject* stand = world.FindObject("Stand");
    engine::SceneObject* other = world.FindObject("Other");

    // The stand is not in this list, so R0 notes the event and R1, which filters by the stand,
    // stays silent.
    EventController::TriggerEvent(ObservedEventType::AreaUnlocked, AreaUnlockedData({other}));
    // The stand is one of two objects here, which is enough for R1; R0 has no filter and notes
    // again.
    EventController::TriggerEvent(ObservedEventType::AreaUnlocked, AreaUnlockedData({other, stand}));
    EventController::TriggerEvent(ObservedEventType::FuelJobToggled, false);
    EventController::TriggerEvent(ObservedEventType::FuelJobToggled, true);
    // This payload would fit R2, but the event is another one, so no call follows; the false
    // raised earlier had the right event and the wrong payload.
    EventController::TriggerEvent(ObservedEventType::InputPanelToggled, true);

    EXPECT_THAT(Calls(), ElementsAre("Sink.any area", "Sink.any area", "Sink.stand", "Sink.fuel on"));
}

TEST_F(EventReactionTest, AnInactiveReactionLetsTheEventPassAndADestroyedTargetIsSkipped) {
    const auto level = Load("[" + Reaction("R0", R"("LevelInitialized")", "first") + "," +
                            Reaction("R1", R"("LevelInitialized")", "second") + "]");
    // Child 0 is R0. It is inactive for the first raise, and switching it on afterwards must not
    // replay the event.
    world.FindObject("Reactions")->Node().Child(0).Object().SetActive(false);
    EventController::TriggerEvent(ObservedEventType::LevelInitialized);
    world.FindObject("Reactions")->Node().Child(0).Object().SetActive(true);
    // Both reactions are active for the second raise, but their target is gone, so the journal
    // keeps its single entry.
    world.Destroy(*world.FindObject("Sink"));
    Frames(1);
    EventController::TriggerEvent(ObservedEventType::LevelInitialized);
    EXPECT_THAT(Calls(), ElementsAre("Sink.second"));
}

TEST_F(EventReactionTest, CallsMethodsOfSeveralArgumentsSuchAsAHeldShake) {
    // Written out in full because Reaction produces a single "argument", while this call needs the
    // "arguments" list.
    const auto level = engine::level::LevelLoader(registry).Load(
        {"reactions.json", R"({"format": "station-level", "version": 1, "scene": [
            {"name": "Camera"},
            {"name": "Shaker", "components": [{"type": "CameraShaker", "fields": {"targetCamera": {"object": "/Camera"}}}]},
            {"name": "Shake", "components": [{"type": "EventReaction", "fields": {"observedEvent": "AreaUnlocked",
              "reactions": [{"object": "/Shaker", "component": "CameraShaker", "method": "ShakeFor",
                             "arguments": [0.5, 2]}]}}]}]})"},
        world);
    const auto& shaker = *world.FindObject("Shaker")->Get<framework::CameraShaker>();
    EventController::TriggerEvent(ObservedEventType::AreaUnlocked, AreaUnlockedData({}));
    // ShakeFor received 0.5 and 2: after 1 s the trauma is still 0.5, and after 3.5 s the shake is
    // over.
    Seconds(1);
    EXPECT_FLOAT_EQ(shaker.trauma, 0.5f);
    EXPECT_TRUE(shaker.isShaking);
    Seconds(2.5f);
    EXPECT_FALSE(shaker.isShaking);
}

// One faulty event description: a label, the JSON placed in observedEvent and the end of the error
// line expected for it.
struct ReactionError {
    const char* what;
    std::string observed;
    std::string line;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a case instead of
// the raw bytes of the struct.
void PrintTo(const ReactionError& error, std::ostream* out) {
    *out << error.what;
}

class EventReactionErrors : public EventReactionTest, public testing::WithParamInterface<ReactionError> {};

TEST_P(EventReactionErrors, ReportsOneLocatedLine) {
    const auto check = Check("[" + Reaction("R0", GetParam().observed, "x") + "]");
    EXPECT_THAT(check.errors,
                ElementsAre("reactions.json:/scene/3/children/0/components/0/fields/observedEvent" +
                            GetParam().line));
}

// An expected ending starts with a colon when the error sits on observedEvent itself, and with a
// key such as /payload when it sits deeper.
INSTANTIATE_TEST_SUITE_P(
    EachMistake, EventReactionErrors,
    testing::Values(
        ReactionError{"unknown event", R"("AreaUnlock")",
                      R"(: unknown ObservedEventType "AreaUnlock"; did you mean "AreaUnlocked"?)"},
        ReactionError{"unknown event in a filter", R"({"event": "CarRepair", "payload": true})",
                      R"(/event: unknown ObservedEventType "CarRepair"; did you mean "CarRepaired"?)"},
        ReactionError{
            "a payload the event does not carry", R"({"event": "LevelInitialized", "payload": true})",
            "/payload: LevelInitialized carries no payload to filter by; only AreaUnlocked (an object it "
            "switches on), InputPanelToggled and FuelJobToggled (true or false) take one"},
        ReactionError{"an object for a flag",
                      R"({"event": "FuelJobToggled", "payload": {"object": "/Stand"}})",
                      R"(/payload: expected true or false, found an object)"},
        ReactionError{
            "a flag for an object", R"({"event": "AreaUnlocked", "payload": true})",
            R"(/payload: expected an object reference {"object": PATH} or {"template": NAME}, found true)"},
        ReactionError{"a missing object", R"({"event": "AreaUnlocked", "payload": {"object": "/Stnd"}})",
                      R"(/payload/object: no scene root object named "Stnd"; did you mean "Stand"?)"},
        ReactionError{"no event", R"({"payload": true})", R"(: missing "event" of this observed event)"},
        ReactionError{"an unknown key", R"({"event": "FuelJobToggled", "value": true})",
                      R"(/value: unknown key "value" of an observed event; it takes "event" and "payload")"},
        ReactionError{"neither name nor filter", "3",
                      R"(: expected an event name or {"event": NAME, "payload": VALUE}, found 3)"}));

}  // namespace
