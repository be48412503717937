/*
 * Pins down the order in which a world calls component hooks. Recorders write entries such as
 * "A:enable" into the fixture's journal, while the tests add, switch, copy and destroy objects and
 * advance the world by frames. Take hands over the entries and empties the journal, so each
 * expectation covers what happened since the previous Take, and a bare Take discards the entries
 * of the setup. Frame lengths matter too, because they decide whether physics entries appear.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/HookJournal.h"
#include "tests/support/TestWorld.h"

namespace {

using testing::ElementsAre;
using testing_support::HookJournal;
using testing_support::Recorder;

class HookOrder : public testing_support::TestWorld {
protected:
    HookJournal journal;

    // Entries carry the object's name, so two recorders on one object cannot be told apart in the
    // journal.
    Recorder& Record(engine::SceneObject& object) { return object.Add<Recorder>(&journal); }
};

TEST_F(HookOrder, AddingToAnActiveObjectCreatesAndEnablesAtOnceThenFirstFrameOnNextTick) {
    Record(Object("A"));
    EXPECT_THAT(journal.Take(), ElementsAre("A:create", "A:enable"));
    // Long enough for one physics step, which shows that the first-frame hook runs ahead of
    // physics.
    Frames(1, 0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("A:first", "A:physics", "A:frame", "A:after"));
    Frames(1, 0.01f);  // not enough time for a physics step
    EXPECT_THAT(journal.Take(), ElementsAre("A:frame", "A:after"));
}

TEST_F(HookOrder, InactiveObjectDefersCreationUntilFirstActivation) {
    auto& object = Object("A");
    object.SetActive(false);
    Record(object);
    Frames(2);
    EXPECT_TRUE(journal.Take().empty());
    object.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("A:create", "A:enable"));
    // Creation happens once: switching the object off and on again yields disable and enable, with
    // no second create.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("A:disable", "A:enable"));
}

TEST_F(HookOrder, DisabledComponentIsCreatedButGetsNoFrameHooksUntilEnabled) {
    auto& object = Object("A");
    // Adding to an active object would enable the recorder at once, so the object sleeps until the
    // recorder has been disabled.
    object.SetActive(false);
    auto& recorder = Record(object);
    recorder.SetEnabled(false);
    object.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("A:create"));
    Frames(1, 0.02f);
    EXPECT_TRUE(journal.Take().empty());
    recorder.SetEnabled(true);
    Frames(1, 0.02f);
    EXPECT_THAT(journal.Take(), ElementsAre("A:enable", "A:first", "A:physics", "A:frame", "A:after"));
}

TEST_F(HookOrder, AComponentEnabledAgainRunsInItsFirstPlaceAlsoAfterTheListsWereClosedUp) {
    // The four frames of this test add up to 0.016 s, less than the 0.02 s that brings a physics
    // step in the first test.
    constexpr float NO_PHYSICS_STEP = 0.004f;
    Record(Object("A"));
    Recorder& b = Record(Object("B"));
    Record(Object("C"));
    // Enough components destroyed to close up the hook lists at the end of a frame.
    HookJournal others;
    std::vector<engine::SceneObject*> fillers;
    for (int i = 0; i < 200; ++i) {
        fillers.push_back(&Object("Filler"));
        // The fillers write to a journal of their own, which keeps their entries out of the lists
        // compared below.
        fillers.back()->Add<Recorder>(&others);
    }
    Record(Object("E"));  // moves up when the lists are closed up
    Frames(1, NO_PHYSICS_STEP);
    // B has had its first frame by now and D will not have, so only D owes a first entry once both
    // are enabled again.
    b.SetEnabled(false);
    Recorder& d = Record(Object("D"));
    d.SetEnabled(false);  // before its first frame
    for (engine::SceneObject* filler : fillers) {
        world.Destroy(*filler);
    }
    journal.Take();
    // The fillers go at the end of the first frame, so the second one already runs over the
    // shortened lists.
    Frames(2, NO_PHYSICS_STEP);
    EXPECT_THAT(journal.Take(),
                ElementsAre("A:frame", "C:frame", "E:frame", "A:after", "C:after", "E:after", "A:frame",
                            "C:frame", "E:frame", "A:after", "C:after", "E:after"));
    // Enabling D before B shows that the enable entries follow the calls, while the frame entries
    // follow the order of adding: A, B, C, E, D.
    d.SetEnabled(true);
    b.SetEnabled(true);
    Frames(1, NO_PHYSICS_STEP);
    EXPECT_THAT(journal.Take(),
                ElementsAre("D:enable", "B:enable", "D:first", "A:frame", "B:frame", "C:frame", "E:frame",
                            "D:frame", "A:after", "B:after", "C:after", "E:after", "D:after"));
}

TEST_F(HookOrder, InstantiateRunsCreationInPreOrderDuringTheCopyAndDefersInactiveObjects) {
    // Instantiate copies components through their registered types, so Recorder must be known to
    // this world first.
    testing_support::RegisterRecorder(world);
    auto& original = world.CreateTemplateObject("Root");
    Record(original);
    auto& childA = world.CreateObject("ChildA", &original.Node());
    Record(childA);
    auto& grandChild = world.CreateObject("GrandChild", &childA.Node());
    Record(grandChild);
    auto& childB = world.CreateObject("ChildB", &original.Node());
    Record(childB);
    childB.SetActive(false);
    EXPECT_TRUE(journal.Take().empty()) << "a template never runs hooks";

    auto& copy = world.Instantiate(original);
    // Each object is created and enabled before its children, and GrandChild comes before ChildA's
    // next sibling. ChildB is copied as inactive and stays silent until it is activated below.
    EXPECT_THAT(journal.Take(), ElementsAre("Root:create", "Root:enable", "ChildA:create", "ChildA:enable",
                                            "GrandChild:create", "GrandChild:enable"));
    EXPECT_EQ(copy.Node().ChildCount(), 2u);
    EXPECT_NE(&copy, &original);

    copy.Node().Child(1).Object().SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("ChildB:create", "ChildB:enable"));
}

TEST_F(HookOrder, ChildrenExistWhenTheRootsCreationHookRuns) {
    testing_support::RegisterRecorder(world);
    auto& original = world.CreateTemplateObject("Root");
    world.CreateObject("Child", &original.Node());
    // A count the hook cannot report here, so a hook that did not run is told apart from one that
    // saw no children.
    std::size_t childrenSeen = 99;
    // The callback travels with the copied recorder, so self is the copy's recorder and the count
    // is that of the copied root.
    Record(original).onCreate = [&](Recorder& self) { childrenSeen = self.Node().ChildCount(); };
    world.Instantiate(original);
    EXPECT_EQ(childrenSeen, 1u);
}

TEST_F(HookOrder, ObjectsMadeDuringAPassAreNotVisitedByThatPass) {
    auto& spawner = Record(Object("Spawner"));
    bool spawned = false;
    spawner.onFrame = [&](Recorder&) {
        // Without the flag every frame would add another Late and disturb the second list.
        if (!spawned) {
            spawned = true;
            Record(Object("Late"));
        }
    };
    Frames(1, 0.005f);
    EXPECT_THAT(journal.Take(), ElementsAre("Spawner:create", "Spawner:enable", "Spawner:first",
                                            "Spawner:frame", "Late:create", "Late:enable", "Spawner:after"));
    Frames(1, 0.005f);
    EXPECT_THAT(journal.Take(),
                ElementsAre("Late:first", "Spawner:frame", "Late:frame", "Spawner:after", "Late:after"));
}

TEST_F(HookOrder, ObjectsActivatedDuringAPassAreNotVisitedByThatPass) {
    auto& activator = Record(Object("Activator"));
    auto& sleeper = Object("Sleeper");
    Record(sleeper);
    // Gets the first-frame hooks out of the way, so that Sleeper owes none when it is woken during
    // a pass.
    Frames(1, 0.005f);
    sleeper.SetActive(false);
    activator.onFrame = [&](Recorder&) { sleeper.SetActive(true); };
    journal.Take();
    Frames(1, 0.005f);
    // Skipped by the per-frame pass that woke it, visited by the later after-update pass.
    EXPECT_THAT(journal.Take(),
                ElementsAre("Activator:frame", "Sleeper:enable", "Activator:after", "Sleeper:after"));
    activator.onFrame = nullptr;
    Frames(1, 0.005f);
    EXPECT_THAT(journal.Take(),
                ElementsAre("Activator:frame", "Sleeper:frame", "Activator:after", "Sleeper:after"));
}

TEST_F(HookOrder, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesIt) {
    auto& parent = Object("Parent");
    Record(parent);
    auto& child = Object("Child", &parent.Node());
    Record(child);
    journal.Take();
    parent.SetActive(false);
    // IsActiveInScene takes the ancestors into account, while IsActive reports the child's own
    // switch, which the parent leaves alone. That is how reactivating the parent can bring the
    // child back.
    EXPECT_FALSE(child.IsActiveInScene());
    EXPECT_TRUE(child.IsActive());
    EXPECT_THAT(journal.Take(), ElementsAre("Parent:disable", "Child:disable"));
    parent.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("Parent:enable", "Child:enable"));
}

TEST_F(HookOrder, HookThatDeactivatesItsOwnObjectDuringActivationStopsFurtherHooksOfIt) {
    auto& object = Object("A");
    object.SetActive(false);
    // The first of two recorders switches the object off while it is being created. It then gets
    // no enable, and the second recorder is not even created, which leaves a single entry.
    Record(object).onCreate = [](Recorder& self) { self.Object().SetActive(false); };
    Record(object);
    object.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("A:create"));
    EXPECT_FALSE(object.IsActiveInScene());
}

TEST_F(HookOrder, DestroyHappensAtTheEndOfTheFrameWithDisableThenDestroy) {
    auto& object = Object("A");
    Record(object);
    engine::Ref<engine::SceneObject> ref(object);
    Frames(1, 0.005f);
    journal.Take();
    // Destroy only schedules the removal: the object still runs the whole coming frame, and the
    // reference holds until that frame ends.
    world.Destroy(object);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(journal.Take().empty());
    Frames(1, 0.005f);
    EXPECT_THAT(journal.Take(), ElementsAre("A:frame", "A:after", "A:disable", "A:destroy"));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
}

TEST_F(HookOrder, DelayedDestroyWaitsForItsTime) {
    auto& object = Object("A");
    engine::Ref<engine::SceneObject> ref(object);
    world.Destroy(object, 0.5f);
    Seconds(0.45f);
    EXPECT_TRUE(ref);
    // 0.45 s is short of the 0.5 s delay, and the further 0.06 s brings the total to 0.51 s.
    Seconds(0.06f);
    EXPECT_FALSE(ref);
}

TEST_F(HookOrder, DestroyHookOnlyForCreatedComponentsAndRefsToChildrenTurnToNone) {
    auto& parent = Object("Parent");
    auto& child = Object("Child", &parent.Node());
    // Must come before the recorder is added, or the recorder would be created at once and owe a
    // destroy hook.
    child.SetActive(false);
    Record(child);  // never created
    Record(parent);
    engine::Ref<Recorder> childRecorder(child.Get<Recorder>());
    journal.Take();
    world.Destroy(parent);
    Frames(1);
    // Parent:first is listed because no frame had run before the destruction was requested. The
    // child goes with its parent and leaves no entry.
    EXPECT_THAT(journal.Take(), ElementsAre("Parent:first", "Parent:frame", "Parent:after", "Parent:disable",
                                            "Parent:destroy"));
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

TEST_F(HookOrder, DestroyHookMayDestroyMoreInTheSamePass) {
    auto& first = Object("First");
    auto& second = Object("Second");
    engine::Ref<engine::SceneObject> secondRef(second);
    Record(second);
    // The request arrives while the end-of-frame destruction is under way, and the single frame
    // below has to be enough for Second to go as well.
    Record(first).onDestroyed = [&](Recorder& self) { self.World().Destroy(*secondRef); };
    journal.Take();
    world.Destroy(first);
    Frames(1, 0.01f);
    EXPECT_FALSE(secondRef);
}

TEST_F(HookOrder, AChildThatADestroyHookMovesAwaySurvivesWhereItWasPut) {
    auto& parent = Object("Parent");
    auto& child = Object("Child", &parent.Node());
    auto& keeper = Object("Keeper");
    Record(child);
    Record(parent).onDestroyed = [&](Recorder&) { child.Node().SetParent(&keeper.Node()); };
    engine::Ref<engine::SceneObject> childRef(child);
    // Uses up the first-frame hooks, so the next list holds none.
    Frames(1, 0.005f);
    journal.Take();
    world.Destroy(parent);
    Frames(1, 0.005f);
    // The whole subtree is disabled before Parent's destroy hook runs, so Child is already
    // disabled when it is moved. Landing under the active Keeper enables it again, without a
    // second create.
    EXPECT_THAT(journal.Take(),
                ElementsAre("Child:frame", "Parent:frame", "Child:after", "Parent:after", "Parent:disable",
                            "Child:disable", "Parent:destroy", "Child:enable"));
    ASSERT_TRUE(childRef);
    EXPECT_TRUE(child.IsActiveInScene());
    EXPECT_FALSE(child.IsDestroyed());
    Frames(1, 0.005f);
    EXPECT_THAT(journal.Take(), ElementsAre("Child:frame", "Child:after"));
    // Having escaped once does not shield the child: a request of its own removes it as usual.
    world.Destroy(child);
    Frames(1, 0.005f);
    EXPECT_FALSE(childRef);
}

TEST_F(HookOrder, ShutdownDestroysEverythingSoDestroyHooksRun) {
    Record(Object("A"));
    Record(Object("B", &world.CreateObject("Parent").Node()));
    journal.Take();
    world.Shutdown();
    // A is disabled and destroyed before B's turn comes. B's parent has no recorder and so shows
    // up only in the object count.
    EXPECT_THAT(journal.Take(), ElementsAre("A:disable", "A:destroy", "B:disable", "B:destroy"));
    EXPECT_EQ(world.ObjectCount(), 0u);
}

}  // namespace
