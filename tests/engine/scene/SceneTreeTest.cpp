/*
 * Builds small object trees in the TestWorld fixture and checks what a caller can observe of them:
 * placement, parenting, activity, component lookup, references, time and saved preferences.
 * Objects are changed through their nodes, and Frames() runs wherever the result depends on a
 * frame having passed, as with destruction, physics steps and saving. The two stores near the end
 * imitate a failing disk, so that an error thrown in WriteChanges can be followed to the log
 * during play and out of Shutdown at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SaveFileError.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// Holds no data, so lookups can tell it from OtherMarker by type alone.
class Marker : public engine::Component {};
class OtherMarker : public engine::Component {};

// Compares each axis with a tolerance, because placements that pass through a rotation pick up
// rounding errors.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using SceneTree = testing_support::TestWorld;

TEST_F(SceneTree, ChildPlacementFollowsTheParent) {
    auto& parent = Object("Parent");
    parent.Node().SetPosition({10, 0, 0});
    parent.Node().SetEuler({0, 90, 0});
    parent.Node().SetLocalScale({2, 2, 2});
    auto& child = Object("Child", &parent.Node());
    // The parent's scale, rotation and position apply in that order: (0, 0, 1) doubles to (0, 0,
    // 2), the 90 degree yaw turns it to (2, 0, 0), and the parent's position makes it (12, 0, 0).
    child.Node().SetLocalPosition({0, 0, 1});
    ExpectNear(child.Node().Position(), {12, 0, 0});
    ExpectNear(child.Node().Euler(), {0, 90, 0});
    ExpectNear(child.Node().Forward(), {1, 0, 0});
    // Setting a world position runs the same steps backwards: (10, 4, 0) less the parent's (10, 0,
    // 0) is (0, 4, 0), which the yaw leaves alone and the scale of 2 halves to (0, 2, 0).
    child.Node().SetPosition({10, 4, 0});
    ExpectNear(child.Node().LocalPosition(), {0, 2, 0});
}

TEST_F(SceneTree, ReparentingKeepsWorldPlacementUnlessAsked) {
    auto& a = Object("A");
    a.Node().SetPosition({5, 0, 0});
    a.Node().SetEuler({0, 45, 0});
    auto& b = Object("B");
    b.Node().SetPosition({0, 0, 3});
    // Without a second argument the world placement is kept, so the local one has to absorb the
    // new parent's offset and 45 degree turn.
    b.Node().SetParent(&a.Node());
    ExpectNear(b.Node().Position(), {0, 0, 3});
    ExpectNear(b.Node().Euler(), {0, 0, 0});

    auto& c = Object("C");
    c.Node().SetLocalPosition({1, 0, 0});
    // Passing false keeps the local values instead, and the object lands wherever they put it
    // under the new parent.
    c.Node().SetParent(&a.Node(), false);
    ExpectNear(c.Node().LocalPosition(), {1, 0, 0});
    EXPECT_EQ(a.Node().ChildCount(), 2u);
    c.Node().SetParent(nullptr);
    EXPECT_EQ(a.Node().ChildCount(), 1u);
}

// A child's place among its parent's children, as re-parenting and destruction change it; a root has
// none and answers 0.
TEST_F(SceneTree, SiblingIndexIsThePlaceAmongTheParentsChildren) {
    auto& parent = Object("Parent");
    auto& first = Object("First", &parent.Node());
    auto& second = Object("Second", &parent.Node());
    auto& third = Object("Third", &parent.Node());
    EXPECT_EQ(first.Node().SiblingIndex(), 0u);
    EXPECT_EQ(second.Node().SiblingIndex(), 1u);
    EXPECT_EQ(third.Node().SiblingIndex(), 2u);

    // Leaving closes the gap at once: Third moves from place 2 to place 1 without a frame being
    // run.
    second.Node().SetParent(nullptr);
    EXPECT_EQ(third.Node().SiblingIndex(), 1u);
    EXPECT_EQ(second.Node().SiblingIndex(), 0u);
    second.Node().SetParent(&parent.Node());
    EXPECT_EQ(second.Node().SiblingIndex(), 2u) << "joins at the end";

    world.Destroy(first);
    // Destroy alone is not relied on to update the places; the frame lets the removal finish
    // first.
    Frames(1);
    EXPECT_EQ(third.Node().SiblingIndex(), 0u);
    EXPECT_EQ(second.Node().SiblingIndex(), 1u);
}

TEST_F(SceneTree, ReparentingUnderAnInactiveParentDeactivates) {
    auto& inactive = Object("Inactive");
    inactive.SetActive(false);
    auto& object = Object("Object");
    object.Node().SetParent(&inactive.Node());
    EXPECT_FALSE(object.IsActiveInScene());
    // The object's own active flag was never cleared, so leaving the inactive parent is enough to
    // make it active in the scene again.
    object.Node().SetParent(nullptr);
    EXPECT_TRUE(object.IsActiveInScene());
}

TEST_F(SceneTree, ReparentingUnderItsOwnDescendantIsRefused) {
    auto& parent = Object("Parent");
    auto& child = Object("Child", &parent.Node());
    // Accepting this would close a loop of parents, and a walk up the tree would never reach a
    // root. The call does not throw; it leaves the node a root as before.
    parent.Node().SetParent(&child.Node());
    EXPECT_EQ(parent.Node().Parent(), nullptr);
}

// The new copy hangs inside the tree being copied, so a walk that met it would copy the copy too.
// First pass, under Original: 2 objects become 4 and the copy has 1 child. Second pass, under
// Child: the tree now has 4 objects and Original 2 children, so the count reaches 8 and the copy
// has 2 children.
TEST_F(SceneTree, InstantiatingIntoTheOriginalsOwnTreeCopiesTheTreeAsItWas) {
    auto& original = Object("Original");
    auto& child = Object("Child", &original.Node());
    for (engine::SceneNode* parent : {&original.Node(), &child.Node()}) {
        // Both counts are taken before the copy is made, since the first pass adds a child to
        // Original itself. The doubling below also needs the world to hold nothing but this tree.
        const std::size_t objectsBefore = world.ObjectCount();
        const std::size_t childrenBefore = original.Node().ChildCount();
        auto& copy = world.Instantiate(original, parent);
        EXPECT_EQ(copy.Node().Parent(), parent);
        EXPECT_EQ(copy.Node().ChildCount(), childrenBefore);
        EXPECT_EQ(world.ObjectCount(), 2 * objectsBefore) << "one copy of each object of the tree";
    }
}

TEST_F(SceneTree, ComponentLookups) {
    auto& root = Object("Root");
    auto& inactiveChild = Object("Inactive", &root.Node());
    inactiveChild.SetActive(false);
    // This marker comes before the visible one in child order, so a search that includes inactive
    // objects must return it first.
    auto& hidden = inactiveChild.Add<Marker>();
    auto& deep = Object("Deep", &Object("Active", &root.Node()).Node());
    auto& visible = deep.Add<Marker>();

    EXPECT_EQ(root.Get<Marker>(), nullptr);
    EXPECT_EQ(root.GetInChildren<Marker>(), &visible);
    EXPECT_EQ(root.GetInChildren<Marker>(true), &hidden);
    EXPECT_EQ(root.GetAllInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetAllInChildren<Marker>(true).size(), 2u);
    // The search upwards starts at the object itself, which is why Deep finds its own marker.
    EXPECT_EQ(deep.GetInParents<Marker>(), &visible);
    root.Add<OtherMarker>();
    EXPECT_NE(deep.GetInParents<OtherMarker>(), nullptr);
}

TEST_F(SceneTree, FindFirstActiveSkipsInactiveDisabledAndTemplates) {
    // Each of the three markers up to the first check is ruled out for a different reason, so a
    // null result shows that none of them slips through.
    world.CreateTemplateObject("Template").Add<Marker>();
    auto& inactive = Object("Inactive");
    inactive.SetActive(false);
    inactive.Add<Marker>();
    Object("Disabled").Add<Marker>().SetEnabled(false);
    EXPECT_EQ(world.FindFirstActive<Marker>(), nullptr);
    auto& found = Object("Found").Add<Marker>();
    Object("Later").Add<Marker>();
    EXPECT_EQ(world.FindFirstActive<Marker>(), &found);
    EXPECT_EQ(world.FindObject("Template"), nullptr);
    EXPECT_EQ(world.FindObject("Found"), &found.Object());
}

TEST_F(SceneTree, RefToAComponentReadsNoneAfterDestruction) {
    auto& object = Object("A");
    engine::Ref<Marker> ref(object.Add<Marker>());
    // A reference converts to one of a base type and follows the same component, so both must read
    // null once it is gone.
    engine::Ref<engine::Component> base(ref);
    EXPECT_EQ(ref.Get(), base.Get());
    world.Destroy(object);
    Frames(1);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(base == nullptr);
    EXPECT_TRUE(ref == engine::Ref<Marker>());
}

TEST_F(SceneTree, NamesLayersTagsAndTimeSettings) {
    auto& object = Object("Name");
    object.SetLayer(5);
    object.SetTag("Player");
    EXPECT_EQ(object.Layer(), 5);
    EXPECT_EQ(object.Tag(), "Player");
    world.SetTargetFrameRate(60);
    EXPECT_EQ(world.TargetFrameRate(), 60);
    // The frame length is passed explicitly, so the target rate set above does not affect the
    // clock: 3 frames of 0.1 s give 0.3 s.
    Frames(3, 0.1f);
    EXPECT_NEAR(world.Time(), 0.3f, 1e-6f);
    EXPECT_FLOAT_EQ(world.FrameTime(), 0.1f);
    EXPECT_EQ(world.FrameCount(), 3u);
}

TEST_F(SceneTree, PhysicsStepsFollowSimulatedTime) {
    struct Counter : engine::Component {
        int steps = 0;
        float stepTime = 0;
        void OnPhysicsStep() override {
            ++steps;
            // Read inside the hook, where the delta time must be the fixed step and not the length
            // of the frame.
            stepTime = World().DeltaTime();
        }
    };
    auto& counter = Object().Add<Counter>();
    Frames(60);  // one second at 60 frames per second
    EXPECT_EQ(counter.steps, 50);
    EXPECT_FLOAT_EQ(counter.stepTime, engine::World::PHYSICS_STEP);
    // One second gave 50 steps, so a step lasts 0.02 s and a single frame of 0.1 s has to catch up
    // with 5 of them.
    Frames(1, 0.1f);
    EXPECT_EQ(counter.steps, 55);
}

TEST_F(SceneTree, ClassStateBelongsToOneWorld) {
    struct Counter {
        int value = 0;
    };
    world.ClassState<Counter>().value = 3;
    EXPECT_EQ(world.ClassState<Counter>().value, 3);
    // State is kept per type and per world: the same type asked of a second world starts from its
    // default value.
    engine::World other;
    EXPECT_EQ(other.ClassState<Counter>().value, 0);
}

}  // namespace

namespace {

// A store whose backing file refuses writes until told otherwise.
class FlakyStore : public engine::PreferenceStore {
public:
    bool failing = true;
    int written = 0;

private:
    void WriteChanges(std::span<const Change> changes) override {
        // An empty set of changes passes even while failing. The throw comes before the count, so
        // a failed attempt adds nothing to written.
        if (failing && !changes.empty()) {
            throw std::runtime_error("disk full");
        }
        written += static_cast<int>(changes.size());
    }
};

TEST_F(SceneTree, AFailingSaveIsRetriedEveryFrameAndReportedOnce) {
    auto store = std::make_unique<FlakyStore>();
    // Taken before the move, because the world owns the store afterwards and the test still has to
    // switch it.
    FlakyStore& flaky = *store;
    world.SetPreferenceStore(std::move(store));
    world.Preferences().SetInt("GoldCount", 5);
    Frames(3);
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre("Cannot save progress, trying again every frame: disk full"));
    // The failed change stays pending, which is what lets a later frame write it.
    EXPECT_TRUE(world.Preferences().HasUncommittedChanges());
    flaky.failing = false;
    Frames(1);
    EXPECT_EQ(flaky.written, 1);
    EXPECT_TRUE(log.Contains("Saving progress works again"));

    flaky.failing = true;
    world.Preferences().SetInt("GoldCount", 6);
    // Shutdown makes the last attempt to save, so with no later frame to retry in, the error has
    // to reach the caller.
    EXPECT_THROW(world.Shutdown(), std::runtime_error) << "the last save of a run must not fail silently";
}

// A store on a disk that is full until told otherwise.
class FullDiskStore : public engine::PreferenceStore {
public:
    bool full = true;

private:
    void WriteChanges(std::span<const Change> changes) override {
        if (full && !changes.empty()) {
            // The DiskFull cause travels with the error, and the world reports it in other words
            // than the plain runtime_error above.
            throw engine::SaveFileError("save.sqlite",
                                        "cannot save: the disk is full (database or disk is full)",
                                        engine::SaveFileError::Cause::DiskFull);
        }
    }
};

TEST_F(SceneTree, AFullDiskIsToldOnceWithSinceWhenAndTheEndSaysHowMuchWasNotSaved) {
    auto store = std::make_unique<FullDiskStore>();
    FullDiskStore& disk = *store;
    world.SetPreferenceStore(std::move(store));
    // The first change is saved while there is room, so the unsaved stretch starts with the second
    // one, after 30 frames, at 0.50 s.
    disk.full = false;
    world.Preferences().SetInt("GoldCount", 5);
    Frames(30);
    disk.full = true;
    world.Preferences().SetInt("GoldCount", 10);
    Frames(60);
    // A second key changed during the same failure must not log again or move the start time. The
    // 120 frames since 0.50 s end at 2.50 s, hence 2 keys and 2.00 s in the final message.
    world.Preferences().SetInt("UnlockableArea_0", 1);
    Frames(60);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(
                                  "the disk is full; progress since 0.50 s is not saved yet; trying again"));

    try {
        world.Shutdown();
        // Reached when Shutdown returns normally, and makes the test fail instead of passing
        // without a check.
        FAIL() << "the last save of a run must not fail silently";
    } catch (const engine::SaveFileError& error) {
        EXPECT_EQ(
            std::string(error.what()),
            "save.sqlite: cannot save: the disk is full (database or disk is full); progress since 0.50 s "
            "was not saved: 2 keys changed in the last 2.00 s of play");
        EXPECT_EQ(error.Reason(), engine::SaveFileError::Cause::DiskFull);
    }
}

}  // namespace
