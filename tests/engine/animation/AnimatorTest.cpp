/*
 * Runs an animator on a small driver description and checks when states change, when events fire
 * and which hand goals remain. Most timing checks rest on frames of 10 ms and on a recorder that
 * sits on the same object and stamps each event with the world time in milliseconds. The
 * description is handed over by pointer, so tests that alter it do so in place and then set it
 * again. The last part spoils a sound description in one spot at a time and compares the problem
 * text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/animation/InverseKinematicsListener.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Hand;
using engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A driver's description: sits in the car, gets out on "ExitCar" (with timed events), then stands
// until it walks; "Idle" from any state, "IsRunning" between standing and running.
AnimatorController DriverController() {
    // The tests for problems reach into this description by index, such as states[2] for
    // GettingOut and transitions[1] for its way out. Reordering the lists changes what those tests
    // spoil, so new entries belong at the end.
    AnimatorController controller;
    controller.parameters = {{"ExitCar", AnimatorParameterType::Trigger, false},
                             {"Idle", AnimatorParameterType::Trigger, false},
                             {"IsRunning", AnimatorParameterType::Bool, false}};
    engine::AnimatorLayer& base = controller.layers.emplace_back();
    base.name = "Base";
    base.defaultState = "Sitting";
    // Each state gives its name, its duration in seconds, whether it loops, and its events by time
    // within the state.
    base.states = {
        {"Standing", 1, true, {}},
        {"Sitting", 1, true, {{0.25f, "Fidget"}}},
        // Listed out of order: they fire by time.
        {"GettingOut", 2, false, {{1.5f, "Test"}, {0, "Start"}, {0.5f, "OpenDoor"}, {1.0f, "CloseDoor"}}},
        {"Running", 0.5f, true, {}},
        {"Walking", 1, true, {{0, "Step"}}},
        {"Idle", 1, true, {}},
    };
    // Each transition gives its source, its target, its conditions and whether it waits for the
    // end of the state. GettingOut has no condition and leaves only at its end; an empty source
    // stands for any state.
    base.transitions = {
        {"Sitting", "GettingOut", {{"ExitCar", true}}, false},
        {"GettingOut", "Standing", {}, true},
        {"Standing", "Running", {{"IsRunning", true}}, false},
        {"Running", "Standing", {{"IsRunning", false}}, false},
        {"", "Idle", {{"Idle", true}}, false},
    };
    return controller;
}

// Notes "name@time" for every animation event and can act from inside one.
class EventRecorder : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::vector<std::string> heard;
    // Runs inside the animator's own step, after the event is noted, so the event that sets it off
    // is in the list too.
    std::function<void(const std::string&)> action;

    void OnAnimationEvent(const std::string& name) override {
        // Adding 0.5 before the cast rounds to the nearest millisecond, so a summed time of
        // 0.2599999 s still reads 260.
        heard.push_back(name + "@" + std::to_string(static_cast<int>(World().Time() * 1000 + 0.5)));
        if (action) {
            action(name);
        }
    }
    // Empties the list, so the next check sees only what came after this call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

// One driver with an animator and a recorder, both on the same object so that the events reach the
// recorder. The members are set up in the order they are declared, and the later ones use the
// driver, so that order matters.
class Animators : public testing_support::TestWorld {
protected:
    // Frames of 10 ms, so that event times land on exact frames.
    static constexpr float STEP = 0.01f;

    AnimatorController description = DriverController();
    engine::SceneObject& driver = Object("Driver");
    engine::Animator& animator = driver.Add<engine::Animator>();
    EventRecorder& recorder = driver.Add<EventRecorder>();

    void SetUp() override { animator.SetController(&description); }
    void Run(float seconds) { Seconds(seconds, STEP); }
};

TEST_F(Animators, EventsFireAtTheirTimesAfterATrigger) {
    // State time 0 falls on the frame at 0.01 s, so the event at 0.25 s is heard at 0.26 s.
    Run(0.5f);
    // The default state starts playing in the first frame: its clock runs from the second.
    EXPECT_THAT(recorder.Take(), ElementsAre("Fidget@260"));
    animator.SetTrigger("ExitCar");
    EXPECT_TRUE(animator.Bool("ExitCar"));
    // GettingOut starts at 0.51 s and lasts 2 s, so it ends at 2.51 s, well before this run stops
    // at 3 s.
    Run(2.5f);
    // The trigger is taken in the next frame (at 0.51 s), which is time 0 of the new state.
    EXPECT_THAT(recorder.Take(), ElementsAre("Start@510", "OpenDoor@1010", "CloseDoor@1510", "Test@2010"));
    EXPECT_FALSE(animator.Bool("ExitCar"));
    // Played to its end, the state moved on by itself.
    EXPECT_EQ(animator.CurrentStateName(), "Standing");
}

TEST_F(Animators, ALoopingStateFiresItsEventsEveryRoundAndAFinishedOneHoldsAtItsEnd) {
    Run(3);
    EXPECT_THAT(recorder.Take(), ElementsAre("Fidget@260", "Fidget@1260", "Fidget@2260"));
    // After 300 frames the state has played for 2.99 s, which is 0.99 s into its third round.
    EXPECT_NEAR(animator.StateTime(), 0.99f, 1e-3f);

    // Takes away the way from GettingOut to Standing, the only one that would leave the state at
    // its end without a trigger.
    description.layers[0].transitions.erase(description.layers[0].transitions.begin() + 1);
    animator.SetController(nullptr);
    animator.SetController(&description);
    // Comes before any further frame, so Sitting adds no events to the four counted below.
    animator.Play("GettingOut");
    Run(5);
    EXPECT_EQ(animator.CurrentStateName(), "GettingOut");
    // The time stops at the duration of 2 s although the run lasts 5 s, and each event has fired
    // just once.
    EXPECT_FLOAT_EQ(animator.StateTime(), 2);
    EXPECT_EQ(recorder.Take().size(), 4u);
}

// One run of the transition test: enter the start state, act on the animator, and name the state
// expected a few frames later.
struct TransitionCase {
    std::string name;
    std::string start;
    std::function<void(engine::Animator&)> act;
    std::string expected;
};

class Transitions : public Animators, public ::testing::WithParamInterface<TransitionCase> {};

TEST_P(Transitions, FollowTriggersAndFlags) {
    const TransitionCase& c = GetParam();
    ASSERT_TRUE(animator.Play(c.start));
    // Five frames before and five after the action keep the whole case at 0.1 s, shorter than any
    // state's duration.
    Run(0.05f);
    c.act(animator);
    Run(0.05f);
    EXPECT_EQ(animator.CurrentStateName(), c.expected);
}

// The Idle cases start from several states to cover the transition with an empty source. ExitCar
// leads only out of Sitting, so in Standing it changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Transitions,
    ::testing::Values(
        TransitionCase{"IdleFromSitting", "Sitting", [](auto& a) { a.SetTrigger("Idle"); }, "Idle"},
        TransitionCase{"IdleFromRunning", "Running", [](auto& a) { a.SetTrigger("Idle"); }, "Idle"},
        TransitionCase{"IdleFromWalking", "Walking", [](auto& a) { a.SetTrigger("Idle"); }, "Idle"},
        TransitionCase{"TriggerOfAnotherStateWaits", "Standing", [](auto& a) { a.SetTrigger("ExitCar"); },
                       "Standing"},
        TransitionCase{"ResetTriggerIsNotTaken", "Sitting",
                       [](auto& a) {
                           // Both calls come before the next frame, so the transition never sees
                           // the trigger set.
                           a.SetTrigger("ExitCar");
                           a.ResetTrigger("ExitCar");
                       },
                       "Sitting"},
        TransitionCase{"FlagOn", "Standing", [](auto& a) { a.SetBool("IsRunning", true); }, "Running"},
        TransitionCase{"FlagOffStays", "Running", [](auto& a) { a.SetBool("IsRunning", true); }, "Running"},
        TransitionCase{"FlagOffBack", "Running", [](auto& a) { a.SetBool("IsRunning", false); }, "Standing"}),
    [](const auto& info) { return info.param.name; });

TEST_F(Animators, AnAnyStateTransitionDoesNotReenterItsTargetAndItsTriggerWaits) {
    animator.Play("Idle");
    animator.SetTrigger("Idle");
    Run(0.5f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    // Entering Idle again would have set the time back to 0. The tolerance allows for one frame,
    // since the first frame after Play may not advance the clock.
    EXPECT_NEAR(animator.StateTime(), 0.5f, 0.011f);
    EXPECT_TRUE(animator.Bool("Idle"));
    // Once another state plays, the waiting trigger is taken at once.
    animator.Play("Standing");
    Run(0.02f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FALSE(animator.Bool("Idle"));
}

TEST_F(Animators, PlayEntersAtOnceAndAnUnknownStateChangesNothing) {
    EXPECT_TRUE(animator.Play("Walking"));
    EXPECT_EQ(animator.CurrentStateName(), "Walking");
    EXPECT_FALSE(animator.Play("Flying"));
    // The description has only layer 0, so the state's name does not help here.
    EXPECT_FALSE(animator.Play("Walking", 1));
    EXPECT_EQ(animator.CurrentStateName(), "Walking");
    Run(0.01f);
    // The state changes inside Play, but its event at time 0 waits for the next frame.
    EXPECT_THAT(recorder.Take(), ElementsAre("Step@10"));
}

TEST_F(Animators, PlayFromAnEventLeavesTheRestOfTheOldStatesEvents) {
    // Switches state while the events of GettingOut are being handed out. CloseDoor and Test must
    // then never be heard, and Walking starts its own clock on the following frame, at 0.52 s.
    recorder.action = [this](const std::string& name) {
        if (name == "OpenDoor") {
            animator.Play("Walking");
        }
    };
    animator.Play("GettingOut");
    Run(3);
    EXPECT_THAT(recorder.Take(),
                ElementsAre("Start@10", "OpenDoor@510", "Step@520", "Step@1520", "Step@2520"));
}

// The state time is frozen at 0.5 s in two ways, first by the inactive object and then by the
// disabled animator. Play resumes from there at 2 s of world time, so CloseDoor, due at 1 s of
// state time, is heard at 2.5 s.
TEST_F(Animators, DeactivatingFromAnEventStopsTheStepAndADisabledAnimatorPauses) {
    recorder.action = [this](const std::string& name) {
        if (name == "OpenDoor") {
            driver.SetActive(false);
        }
    };
    animator.Play("GettingOut");
    Run(1);
    EXPECT_THAT(recorder.Take(), ElementsAre("Start@10", "OpenDoor@510"));
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    recorder.action = nullptr;
    driver.SetActive(true);
    // No frame runs between waking the object and disabling the animator, so the state time cannot
    // move in between.
    animator.SetEnabled(false);
    Run(1);
    EXPECT_FLOAT_EQ(animator.StateTime(), 0.5f);
    animator.SetEnabled(true);
    Run(0.5f);
    EXPECT_THAT(recorder.Take(), ElementsAre("CloseDoor@2500"));
}

TEST_F(Animators, FlagsSetWithoutADescriptionAreKeptWhenOneArrives) {
    auto& other = Object("Other").Add<engine::Animator>();
    EXPECT_EQ(other.LayerCount(), 1);
    EXPECT_EQ(other.CurrentStateName(), "");
    other.SetBool("IsRunning", true);
    // The description declares no parameter Wave, yet the value must survive its arrival; a name
    // that was never set reads as false.
    other.SetTrigger("Wave");
    other.SetController(&description);
    EXPECT_TRUE(other.Bool("IsRunning"));
    EXPECT_TRUE(other.Bool("Wave"));
    EXPECT_FALSE(other.Bool("Never"));
    EXPECT_EQ(other.CurrentStateName(), "Sitting");
}

// Records every pass and reaches with both hands while `reach` is set.
class HandPlacer : public engine::Component, public engine::InverseKinematicsListener {
public:
    // Each entry reads "frame:layer", so the order of the passes shows as well as their number.
    std::vector<std::string> calls;
    bool reach = true;

    void OnInverseKinematics(engine::Animator& animator, int layer) override {
        calls.push_back(std::to_string(World().FrameCount()) + ":" + std::to_string(layer));
        if (reach) {
            animator.SetHandGoal(Hand::Right, {1, 2, 3}, 1);
            // The weight of 7 is deliberately too large: the test expects it to be held at 1.
            animator.SetHandGoal(Hand::Left, {-1, 2, 3}, 7);
        }
    }
};

TEST_F(Animators, TheInverseKinematicsPassAsksEveryLayerEachFrameAndKeepsTheGoals) {
    description.layers.push_back({"Arms", "", {{"Hold", 1, true, {}}}, {}});
    // The description now has a second layer, so it is taken off and set again before the frames
    // run.
    animator.SetController(nullptr);
    animator.SetController(&description);
    auto& placer = driver.Add<HandPlacer>();
    Frames(2);
    EXPECT_THAT(placer.calls, ElementsAre("1:0", "1:1", "2:0", "2:1"));
    EXPECT_EQ(animator.HandGoal(Hand::Right).position, Vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(animator.HandGoal(Hand::Right).weight, 1);
    EXPECT_FLOAT_EQ(animator.HandGoal(Hand::Left).weight, 1);

    // Goals last only for the pass that sets them: with the listener silent, both weights fall to
    // 0 in the next frame.
    placer.reach = false;
    Frames(1);
    EXPECT_FLOAT_EQ(animator.HandGoal(Hand::Right).weight, 0);
    EXPECT_FLOAT_EQ(animator.HandGoal(Hand::Left).weight, 0);

    placer.calls.clear();
    animator.SetEnabled(false);
    Frames(1);
    EXPECT_THAT(placer.calls, IsEmpty());
}

// One fault to put into the sound description, and the exact text that must name it.
struct ProblemCase {
    std::string name;
    std::function<void(AnimatorController&)> spoil;
    std::string expected;
};

class ControllerProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(ControllerProblems, NameWhatIsWrongAndWhere) {
    AnimatorController controller = DriverController();
    // The description has no problems before it is spoiled, so the single line expected below
    // comes from that one change.
    EXPECT_THAT(controller.Problems(), IsEmpty());
    GetParam().spoil(controller);
    EXPECT_THAT(controller.Problems(), ElementsAre(GetParam().expected));
}

// Each change must cause exactly one problem. Walking can be renamed to Idle because no transition
// names it, and Standing can lose its duration because it has no events that would then lie
// outside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerProblems,
    ::testing::Values(
        ProblemCase{"UnknownTarget", [](auto& c) { c.layers[0].transitions[0].to = "Standin"; },
                    "layer 0 transition 'Sitting' -> 'Standin': no state 'Standin'"},
        ProblemCase{"UnknownSource", [](auto& c) { c.layers[0].transitions[2].from = "Stand"; },
                    "layer 0 transition 'Stand' -> 'Running': no state 'Stand'"},
        ProblemCase{"UnknownParameter",
                    [](auto& c) { c.layers[0].transitions[2].conditions[0].parameter = "Run"; },
                    "layer 0 transition 'Standing' -> 'Running': no parameter 'Run'"},
        ProblemCase{
            "TriggerAskedFalse", [](auto& c) { c.layers[0].transitions[0].conditions[0].value = false; },
            "layer 0 transition 'Sitting' -> 'GettingOut': trigger 'ExitCar' can only be asked to be set"},
        ProblemCase{"TakenAtOnce", [](auto& c) { c.layers[0].transitions[1].afterEnd = false; },
                    "layer 0 transition 'GettingOut' -> 'Standing': needs a condition or afterEnd, or it is "
                    "taken at once"},
        ProblemCase{
            "EventAfterTheEnd", [](auto& c) { c.layers[0].states[2].events[0].time = 2.5f; },
            "layer 0 state 'GettingOut': event 'Test' at 2.500000 s lies outside the state's duration"},
        ProblemCase{"NoDuration", [](auto& c) { c.layers[0].states[0].duration = 0; },
                    "layer 0 state 'Standing': duration must be above 0"},
        ProblemCase{"TwoStatesOfOneName", [](auto& c) { c.layers[0].states[4].name = "Idle"; },
                    "layer 0 state 'Idle': named twice"},
        ProblemCase{"UnknownDefault", [](auto& c) { c.layers[0].defaultState = "Lying"; },
                    "layer 0: default state 'Lying' is not a state of the layer"}),
    [](const auto& info) { return info.param.name; });

// Setting a faulty description logs its problems but still puts it to use: the default state
// plays, and the transition to the missing state is not followed even when its trigger is set.
TEST_F(Animators, AFaultyDescriptionIsLoggedWithTheObjectWhenTaken) {
    AnimatorController faulty = DriverController();
    faulty.layers[0].transitions[0].to = "Standin";
    auto& other = Object("Mechanic").Add<engine::Animator>();
    other.SetController(&faulty);
    EXPECT_THAT(
        log.Errors(),
        ElementsAre("Animator on 'Mechanic': layer 0 transition 'Sitting' -> 'Standin': no state 'Standin'"));
    other.SetTrigger("ExitCar");
    Frames(1);
    EXPECT_EQ(other.CurrentStateName(), "Sitting");
}

}  // namespace
