/*
 * Checks which overlap events are raised, for whom, at which step and in what order. Recorders on
 * the objects write lines of the form listener, event, other into one shared journal, and taking
 * the journal empties it, so each check sees what happened since the last. The tests move walkers
 * by velocity, by a requested move or by setting the position, then step the world. Tables cover
 * collider shapes, ways of switching objects off and on, and combinations of trigger and solid
 * colliders.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Quat.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace {

using engine::Vec3;
using physics_test::OverlapRecorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// One volume and one walker with their half widths along X; the sum of the two tells where the
// events must fall.
struct WalkCase {
    std::string name;
    // Makes the volume's collider on the object at the origin.
    std::function<void(engine::SceneObject&)> makeVolume;
    // How far the volume reaches along X from its centre.
    float volumeReach;
    std::function<void(engine::SceneObject&)> makeWalkerCollider;
    float walkerReach;
};

class WalkThrough : public physics_test::PhysicsScene, public ::testing::WithParamInterface<WalkCase> {};

// The walker crosses the volume along X at 0.1 per step; enter and leave come at the first steps
// where the two surfaces have crossed.
TEST_P(WalkThrough, EnterAndLeaveOnceWhereTheSurfacesMeet) {
    const WalkCase& c = GetParam();
    auto& volume = Object("Volume");
    c.makeVolume(volume);
    // Kept by reference so that an action can be attached to it below; the walker's recorder needs
    // none.
    auto& volumeRecorder = volume.Add<OverlapRecorder>(&journal);

    auto& walker = Object("Walker");
    walker.Node().SetPosition({-5, 0, 0});
    auto& body = walker.Add<engine::RigidBody>();
    body.useGravity = false;
    body.velocity = {5, 0, 0};
    c.makeWalkerCollider(walker);
    walker.Add<OverlapRecorder>(&journal);

    std::vector<float> eventX;
    // Notes where the walker is at the moment the volume is told, which the journal lines do not
    // hold.
    volumeRecorder.action = [&](const std::string&, engine::Collider&) {
        eventX.push_back(walker.Node().Position().x);
    };
    // At 0.1 per step this carries the walker from -5 to 5, well past the far side of the widest
    // volume.
    Steps(100);

    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Volume:Enter:Walker", "Walker:Enter:Volume",
                                                    "Volume:Leave:Walker", "Walker:Leave:Volume"));
    // Stops here on a wrong count, since both entries are read below.
    ASSERT_EQ(eventX.size(), 2u);
    // For the plain box this is 0.5 + 0.25 = 0.75: the enter must come with x above -0.75 and up
    // to -0.65, the leave from 0.75 to below 0.85. Each window is one step wide, so an event that
    // comes a step late fails.
    const float reach = c.volumeReach + c.walkerReach;
    EXPECT_GT(eventX[0], -reach);
    EXPECT_LE(eventX[0], -reach + 0.1f + 1e-4f);
    EXPECT_GE(eventX[1], reach - 1e-4f);
    EXPECT_LT(eventX[1], reach + 0.1f);
}

// The collider stays solid, so in these cases the trigger flag comes from the volume.
void SphereWalker(engine::SceneObject& o) {
    o.Add<engine::SphereCollider>().radius = 0.25f;
}

INSTANTIATE_TEST_SUITE_P(
    Volumes, WalkThrough,
    ::testing::Values(WalkCase{"Box", [](auto& o) { o.template Add<engine::BoxCollider>().isTrigger = true; },
                               0.5f, SphereWalker, 0.25f},
                      WalkCase{"TurnedBox",
                               [](auto& o) {
                                   // Puts an edge of the unit box towards the walker, at
                                   // sqrt(0.5), about 0.71, instead of the face at 0.5.
                                   o.Node().SetEuler({0, 45, 0});
                                   o.template Add<engine::BoxCollider>().isTrigger = true;
                               },
                               std::sqrt(0.5f), SphereWalker, 0.25f},
                      WalkCase{"OffsetBox",
                               [](auto& o) {
                                   auto& box = o.template Add<engine::BoxCollider>();
                                   box.isTrigger = true;
                                   // The box now spans 0 to 1 in height and the walker's centre
                                   // runs level with its bottom, so the reach along X is still the
                                   // full 0.5.
                                   box.center = {0, 0.5f, 0};
                                   box.size = {1, 1, 1};
                               },
                               0.5f, SphereWalker, 0.25f},
                      WalkCase{"ScaledSphere",
                               [](auto& o) {
                                   // The largest scale counts for a sphere: a scale of 2 along Y
                                   // doubles the radius from 0.5 to 1, also along X where the
                                   // scale is 1.
                                   o.Node().SetLocalScale({1, 2, 1});
                                   o.template Add<engine::SphereCollider>().isTrigger = true;
                               },
                               1, SphereWalker, 0.25f},
                      WalkCase{"UprightCapsule",
                               [](auto& o) {
                                   auto& capsule = o.template Add<engine::CapsuleCollider>();
                                   capsule.isTrigger = true;
                                   capsule.radius = 1;
                                   // Upright, so the height has no effect on the reach along X;
                                   // the radius of 1 decides it.
                                   capsule.height = 4;
                               },
                               1, SphereWalker, 0.25f},
                      WalkCase{"CapsuleLyingAlongX",
                               [](auto& o) {
                                   // Turns the capsule's long axis from Y to X. The height
                                   // includes the round ends, so the reach is 3 / 2 = 1.5 with no
                                   // radius added.
                                   o.Node().SetEuler({0, 0, 90});
                                   auto& capsule = o.template Add<engine::CapsuleCollider>();
                                   capsule.isTrigger = true;
                                   capsule.height = 3;
                               },
                               1.5f, SphereWalker, 0.25f},
                      WalkCase{"BoxWalker",
                               [](auto& o) { o.template Add<engine::BoxCollider>().isTrigger = true; }, 0.5f,
                               [](auto& o) {
                                   o.template Add<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
                               },
                               0.25f},
                      WalkCase{"CapsuleWalker",
                               [](auto& o) { o.template Add<engine::SphereCollider>().isTrigger = true; },
                               0.5f,
                               [](auto& o) {
                                   auto& capsule = o.template Add<engine::CapsuleCollider>();
                                   capsule.radius = 0.25f;
                                   capsule.height = 1.8f;
                               },
                               0.25f}),
    [](const auto& info) { return info.param.name; });

using TriggerEvents = physics_test::PhysicsScene;

TEST_F(TriggerEvents, TheBodysObjectHearsAboutTheCollidersBelowIt) {
    Box("Volume", {0, 0, 0});
    auto& walker = Object("Walker");
    walker.Add<engine::RigidBody>().isKinematic = true;
    walker.Add<OverlapRecorder>(&journal);
    // The collider sits on a child without a body of its own, and without a recorder.
    auto& feet = Object("Feet", &walker.Node());
    feet.Add<engine::SphereCollider>();
    Steps(1);
    // The volume is told of the collider's object, Feet, while the event for the other side goes
    // to the object that holds the body.
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Volume:Enter:Feet", "Walker:Enter:Volume"));
}

TEST_F(TriggerEvents, MovePositionAppliesAtTheNextStepAndKinematicBodiesIgnoreVelocity) {
    Box("Volume", {5, 0, 0});
    auto& walker = Walker("Walker", {0, 0, 0});
    auto& body = *walker.Get<engine::RigidBody>();
    // Gravity and velocity are both set to show that a kinematic body takes no movement from
    // either.
    body.useGravity = true;
    body.velocity = {0, 0, 3};
    body.MovePosition({5, 0, 0});
    // The requested move is held until the next step, so nothing has changed yet.
    EXPECT_EQ(walker.Node().Position(), Vec3(0, 0, 0));
    Steps(1);
    EXPECT_EQ(walker.Node().Position(), Vec3(5, 0, 0));
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Volume:Enter:Walker", "Walker:Enter:Volume"));
    // Further steps would let gravity or velocity show, and they also prove that the requested
    // move is not applied again as an offset.
    Steps(3);
    EXPECT_EQ(walker.Node().Position(), Vec3(5, 0, 0));
}

// Moves made by physics-step hooks are seen by the same step.
class Mover : public engine::Component {
public:
    // The default matches where the walker starts, so the first step moves nothing.
    engine::Vec3 target{0, 0, 0};

protected:
    // Asks for the move anew in each step. The object must have a rigid body, as the pointer is
    // used without a check.
    void OnPhysicsStep() override { Object().Get<engine::RigidBody>()->MovePosition(target); }
};

TEST_F(TriggerEvents, AMoveFromAPhysicsStepHookCountsInThatStep) {
    Box("Volume", {5, 0, 0});
    auto& walker = Walker("Walker", {0, 0, 0});
    auto& mover = walker.Add<Mover>();
    Steps(1);  // the hook runs from the first tick after it was added
    EXPECT_THAT(TakeJournal(), IsEmpty());
    mover.target = {5, 0, 0};
    // One step has to run the hook, apply the move and then find the overlap; looking for overlaps
    // before the move would leave the journal empty.
    Steps(1);
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Volume:Enter:Walker", "Walker:Enter:Volume"));
}

struct ActivationCase {
    std::string name;
    // Called with false and later with true on the same pair; each case switches a different part
    // of it.
    std::function<void(engine::SceneObject& volume, engine::SceneObject& walker, bool on)> toggle;
};

class ActivationChanges : public physics_test::PhysicsScene,
                          public ::testing::WithParamInterface<ActivationCase> {};

// Switching a side off ends the pair without a leave, and switching it on again counts as a new
// enter although nobody has moved. The leave at the end shows that the new pair is tracked like
// any other.
TEST_P(ActivationChanges, DropPairsQuietlyAndReportANewEnterInside) {
    // Gives the case that switches an ancestor something to act on; the volume's own state is not
    // touched there.
    auto& parent = Object("Parent");
    auto& volume = Box("Volume", {0, 0, 0});
    volume.Node().SetParent(&parent.Node());
    auto& walker = Walker("Walker", {0, 0, 0});
    Steps(1);
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Volume:Enter:Walker", "Walker:Enter:Volume"));

    GetParam().toggle(volume, walker, false);
    Steps(5);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    GetParam().toggle(volume, walker, true);
    Steps(1);
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Volume:Enter:Walker", "Walker:Enter:Volume"));
    // An overlap that goes on must not be reported again.
    Steps(3);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    walker.Get<engine::RigidBody>()->MovePosition({10, 0, 0});
    Steps(1);
    EXPECT_THAT(TakeJournal(), UnorderedElementsAre("Volume:Leave:Walker", "Walker:Leave:Volume"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActivationChanges,
    ::testing::Values(
        ActivationCase{"WalkerObject", [](auto&, auto& walker, bool on) { walker.SetActive(on); }},
        ActivationCase{"VolumeObject", [](auto& volume, auto&, bool on) { volume.SetActive(on); }},
        ActivationCase{"VolumeParent",
                       [](auto& volume, auto&, bool on) { volume.Node().Parent()->Object().SetActive(on); }},
        ActivationCase{
            "VolumeCollider",
            [](auto& volume, auto&, bool on) { volume.template Get<engine::Collider>()->SetEnabled(on); }},
        ActivationCase{
            "WalkerCollider",
            [](auto&, auto& walker, bool on) { walker.template Get<engine::Collider>()->SetEnabled(on); }}),
    [](const auto& info) { return info.param.name; });

struct PairingCase {
    std::string name;
    bool volumeIsTrigger;
    bool walkerIsTrigger;
    bool walkerHasBody;
    // The lines the volume should hear, in this order; empty when no pair may form.
    std::vector<std::string> heardByVolume;
};

class Pairing : public physics_test::PhysicsScene, public ::testing::WithParamInterface<PairingCase> {};

TEST_P(Pairing, TriggersWhenEitherSideIsATriggerContactsBetweenSolidsAndOnlyWithABody) {
    const PairingCase& c = GetParam();
    auto& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, c.volumeIsTrigger);
    // Starts clear of the volume, which reaches 1 from the origin against the walker's 0.25.
    auto& walker = Walker("Walker", {-3, 0, 0});
    walker.Get<engine::Collider>()->isTrigger = c.walkerIsTrigger;
    if (!c.walkerHasBody) {
        // A disabled body counts as none, so the collider is left standing without one.
        walker.Get<engine::RigidBody>()->SetEnabled(false);
    }
    Steps(1);
    // Setting the position works with and without an active body. Of the two steps that follow,
    // the first reports the overlap and the second must add nothing.
    walker.Node().SetPosition({0, 0, 0});
    Steps(2);
    walker.Node().SetPosition({3, 0, 0});
    Steps(2);
    std::vector<std::string> heard;
    for (const std::string& line : TakeJournal()) {
        // Lines begin with the listener's name, so this leaves out what the walker heard.
        if (line.starts_with(volume.Name())) {
            heard.push_back(line);
        }
    }
    EXPECT_EQ(heard, c.heardByVolume);
}

// One trigger on either side is enough for Enter and Leave, and two solids give Begin and End. The
// walker is kinematic, so a solid volume does not push it out and the overlap lasts. Without a
// body even a trigger volume hears nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Pairing,
    ::testing::Values(
        PairingCase{"TriggerVolume", true, false, true, {"Volume:Enter:Walker", "Volume:Leave:Walker"}},
        PairingCase{"TriggerWalker", false, true, true, {"Volume:Enter:Walker", "Volume:Leave:Walker"}},
        PairingCase{"BothTriggers", true, true, true, {"Volume:Enter:Walker", "Volume:Leave:Walker"}},
        PairingCase{"BothSolid", false, false, true, {"Volume:Begin:Walker", "Volume:End:Walker"}},
        PairingCase{"NoBody", true, false, false, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TriggerEvents, CollidersOfOneBodyNeverPair) {
    auto& walker = Walker("Walker", {0, 0, 0});
    auto& part = Object("Part", &walker.Node());
    // This box surrounds the walker's sphere and is a trigger, so on a separate body it would
    // raise an enter.
    part.Add<engine::BoxCollider>().isTrigger = true;
    part.Add<OverlapRecorder>(&journal);
    Steps(2);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(TriggerEvents, SwitchingTheTriggerFlagEndsOneKindAndBeginsTheOther) {
    auto& volume = Box("Volume", {0, 0, 0}, {2, 2, 2}, true);
    Walker("Walker", {0, 0, 0});
    Steps(1);
    // Drops the first enter lines, so that the check below sees just the effect of the switch.
    TakeJournal();
    volume.Get<engine::Collider>()->isTrigger = false;
    Steps(1);
    // The order matters here: both sides hear the end of the trigger pair before either hears of
    // the contact.
    EXPECT_THAT(TakeJournal(), ElementsAre("Volume:Leave:Walker", "Walker:Leave:Volume",
                                           "Volume:Begin:Walker", "Walker:Begin:Volume"));
}

}  // namespace
