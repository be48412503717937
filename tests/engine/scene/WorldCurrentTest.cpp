/*
 * Checks which world World::Current() names, both outside a run and from inside component hooks.
 * Hooks write the address of the world they find current into a list that the test compares
 * afterwards. The parameterised test makes two worlds, lets one RunCase drive the older, and
 * expects the older in the list and the newer current again at the end. Most cases keep an object
 * out of the active scene until its recorder has its actions, because a creation hook can run as
 * soon as a component is added.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "tests/support/HookJournal.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::IsEmpty;
using testing_support::Recorder;

TEST(WorldCurrent, OutsideARunIsTheLatestWorldLeftAndFailsClearlyOnceThereIsNone) {
    // Held by pointer so that the test can end this world by hand and look at the state with none
    // left.
    auto first = std::make_unique<engine::World>();
    {
        engine::World second;
        EXPECT_EQ(&engine::World::Current(), &second);
    }
    // The end of the second world hands the role back to the one made before it, not to nothing.
    EXPECT_EQ(&engine::World::Current(), first.get());
    first.reset();

    EXPECT_FALSE(engine::World::HasCurrent());
    EXPECT_THAT([] { engine::World::Current(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("there is no world")));
}

// Where a recorder's hooks ran: the world each one found current.
struct Sightings {
    std::vector<const engine::World*> seen;
    // Captures this, so the hooks write to this very object. Copying or moving a Sightings would
    // leave them pointing at the old one, which is why the cases take it by reference.
    std::function<void(Recorder&)> note = [this](Recorder&) { seen.push_back(&engine::World::Current()); };

    // The component is added first and its actions are set after. On an active object the creation
    // hook would already have run by then, so callers pass an inactive object or a template. The
    // recorder is returned so that a case can clear the hooks it does not want to count.
    Recorder& AddTo(engine::SceneObject& object) {
        auto& recorder = object.Add<Recorder>();
        recorder.onCreate = note;
        recorder.onFrame = note;
        recorder.onDestroyed = note;
        return recorder;
    }
};

// Notes the current world in its creation hook, which Add runs at once on an active object (before
// a Recorder's action could be set).
class CreationSeer : public engine::Component {
public:
    // Static because the hook runs inside Add, before the caller has an instance to hand the list
    // to. It must be set before a CreationSeer is added to an active object, as the hook does not
    // check for null.
    static inline std::vector<const engine::World*>* seen = nullptr;

protected:
    void OnCreate() override { seen->push_back(&engine::World::Current()); }
};

struct RunCase {
    // Becomes the last part of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    std::string name;
    // Acts on `older` while `newer`, made after it, exists; returns how many sightings it makes.
    std::function<void(engine::World& older, Sightings& sightings)> act;
};

class WorldCurrentRun : public testing::TestWithParam<RunCase> {};

// Every way a world runs its components' code makes it the current world for that code, and the
// latest world is current again afterwards.
TEST_P(WorldCurrentRun, MakesItsWorldCurrentForItsHooksAndRestoresTheOtherAfter) {
    Sightings sightings;  // outlives the worlds, whose destruction still runs destroy hooks
    engine::World older;
    // Made last, so it is the current world when the case starts. A hook can then see the older
    // one only if the run switched to it.
    engine::World newer;

    GetParam().act(older, sightings);

    // Each() also accepts an empty list, so without this check a case whose hooks never ran would
    // pass.
    EXPECT_THAT(sightings.seen, testing::Not(IsEmpty()));
    EXPECT_THAT(sightings.seen, Each(Eq(&older)));
    EXPECT_EQ(&engine::World::Current(), &newer);
}

INSTANTIATE_TEST_SUITE_P(Runs, WorldCurrentRun,
                         testing::Values(RunCase{"AddingToAnActiveObject",
                                                 [](engine::World& older, Sightings& s) {
                                                     // Points the static at this case's list just for the
                                                     // one Add.
                                                     CreationSeer::seen = &s.seen;
                                                     older.CreateObject("Object").Add<CreationSeer>();
                                                     // Cleared again so that the static does not keep the
                                                     // address of a list that ends with the test.
                                                     CreationSeer::seen = nullptr;
                                                 }},
                                         RunCase{"Activating",
                                                 [](engine::World& older, Sightings& s) {
                                                     auto& object = older.CreateObject("Object");
                                                     // Inactive while the recorder is set up, so that the
                                                     // creation hook waits for SetActive(true) and finds
                                                     // its action in place.
                                                     object.SetActive(false);
                                                     s.AddTo(object);
                                                     object.SetActive(true);
                                                 }},
                                         RunCase{"BringingATreeIntoTheScene",
                                                 [](engine::World& older, Sightings& s) {
                                                     // A template is outside the scene, so its hooks wait
                                                     // for AddToScene and no deactivation is needed.
                                                     auto& root = older.CreateTemplateObject("Root");
                                                     s.AddTo(root);
                                                     older.AddToScene(root);
                                                 }},
                                         RunCase{"Instantiating",
                                                 [](engine::World& older, Sightings& s) {
                                                     // Registered in the world before the recorder is
                                                     // copied there. The original stays a template, so
                                                     // the sightings have to come from the Instantiate
                                                     // call.
                                                     testing_support::RegisterRecorder(older);
                                                     auto& original = older.CreateTemplateObject("Template");
                                                     s.AddTo(original);
                                                     older.Instantiate(original);
                                                 }},
                                         RunCase{"Ticking",
                                                 [](engine::World& older, Sightings& s) {
                                                     auto& object = older.CreateObject("Object");
                                                     object.SetActive(false);
                                                     // With the creation action cleared, activating the
                                                     // object notes nothing and the sighting must come
                                                     // from Tick.
                                                     s.AddTo(object).onCreate = nullptr;
                                                     object.SetActive(true);
                                                     older.Tick(0.1f);
                                                 }},
                                         RunCase{"DestroyingAtTheEndOfAFrame",
                                                 [](engine::World& older, Sightings& s) {
                                                     auto& object = older.CreateObject("Object");
                                                     object.SetActive(false);
                                                     auto& recorder = s.AddTo(object);
                                                     // Creation and frame actions are both cleared, which
                                                     // leaves the destroy hook as the one source of
                                                     // sightings. It may run as late as the end of the
                                                     // Tick that follows Destroy.
                                                     recorder.onCreate = nullptr;
                                                     recorder.onFrame = nullptr;
                                                     object.SetActive(true);
                                                     older.Destroy(object);
                                                     older.Tick(0.1f);
                                                 }},
                                         RunCase{"ShuttingDown",
                                                 [](engine::World& older, Sightings& s) {
                                                     auto& object = older.CreateObject("Object");
                                                     object.SetActive(false);
                                                     s.AddTo(object).onCreate = nullptr;
                                                     object.SetActive(true);
                                                     // No frame is run and the creation action is
                                                     // cleared, so what is noted here comes from the
                                                     // destroy hook during Shutdown.
                                                     older.Shutdown();
                                                 }}),
                         [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// A hook of one world that runs another world's frame sees that world inside it and its own again
// once the other's frame is over.
TEST(WorldCurrent, ARunInsideAnotherWorldsHookRestoresTheOuterWorld) {
    // Declared before the worlds, so the list their hooks refer to outlives them.
    std::vector<const engine::World*> seen;
    engine::World outer;
    // Made after outer, so inner is current before the run starts. If a finished run went back to
    // the latest world instead of the one it interrupted, the third entry would be inner and the
    // test would fail.
    engine::World inner;
    auto& innerRecorder = inner.CreateObject("Inner").Add<Recorder>();
    innerRecorder.onFrame = [&seen](Recorder&) { seen.push_back(&engine::World::Current()); };
    auto& outerRecorder = outer.CreateObject("Outer").Add<Recorder>();
    outerRecorder.onFrame = [&](Recorder&) {
        seen.push_back(&engine::World::Current());
        // Runs a whole frame of the other world within this hook; the notes before and after it
        // show the switch and the return.
        inner.Tick(0.1f);
        seen.push_back(&engine::World::Current());
    };

    outer.Tick(0.1f);

    EXPECT_THAT(seen, ElementsAre(&outer, &inner, &outer));
}

}  // namespace
