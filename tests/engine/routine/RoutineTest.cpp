/*
 * Runs coroutine routines on components of a test world and checks in which frame and phase they
 * go on, and what ends them. A routine is started through its component, runs at once up to its
 * first wait, and is then resumed by ticks of the world. It leaves its traces as text in a vector,
 * which the tests compare with the expected sequence; the count of running routines shows whether
 * anything is left behind. Objects are deactivated, destroyed or have their routines stopped at
 * various points of a frame to see which resumptions still happen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/RoutineFramePool.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Routine;
using testing::ElementsAre;
using testing::ElementsAreArray;

// Runs routines that write what they reach into `steps`, stamped with the frame number.
class Runner : public engine::Component {
public:
    // Belongs to the component and goes away with it, so a test that destroys the runner reads
    // mirror instead.
    std::vector<std::string> steps;
    std::vector<std::string>* mirror = nullptr;

    void Note(const std::string& step) {
        steps.push_back(step + "@" + std::to_string(World().FrameCount()));
        if (mirror != nullptr) {
            mirror->push_back(steps.back());
        }
    }

    Routine WaitSeconds(float seconds) {
        Note("start");
        co_await engine::WaitForSeconds(seconds);
        Note("end");
    }
    Routine EachKindOfWait() {
        Note("start");
        co_await engine::WaitForNextFrame{};
        Note("next");
        co_await engine::WaitForEndOfFrame{};
        Note("endOfFrame");
        co_await engine::WaitForPhysicsStep{};
        Note("physics");
    }
    Routine Inner() {
        Note("inner-start");
        co_await engine::WaitForNextFrame{};
        Note("inner-end");
    }
    Routine Instant() {
        Note("instant");
        co_return;
    }
    Routine Outer() {
        Note("outer-start");
        co_await Inner();
        Note("outer-middle");
        co_await Instant();
        Note("outer-end");
    }
    // Takes a pointer because the handle exists only after StartRoutine returns, by which time the
    // first part of the routine has already run. The pointed-to handle has to live as long as the
    // routine may read it.
    Routine StopsItself(engine::RoutineHandle* self) {
        Note("before");
        StopRoutine(*self);
        Note("after-stop");
        co_await engine::WaitForNextFrame{};
        Note("never");
    }
    // Ends its own routine indirectly. The call does not unwind the coroutine, so the code up to
    // the next co_await still runs.
    Routine DeactivatesItsObject() {
        Note("before");
        Object().SetActive(false);
        Note("after-deactivate");
        co_await engine::WaitForNextFrame{};
        Note("never");
    }
    Routine DestroysItsObject() {
        Note("before");
        World().Destroy(Object());
        Note("after-destroy");
        co_await engine::WaitForEndOfFrame{};
        Note("end-of-frame");
        co_await engine::WaitForNextFrame{};
        Note("never");
    }
    Routine Forever() {
        while (true) {
            co_await engine::WaitForNextFrame{};
            Note("tick");
        }
    }
    Routine Throws() {
        co_await engine::WaitForNextFrame{};
        // Thrown after a wait, so the error comes up inside a tick and not in the StartRoutine
        // call.
        throw std::runtime_error("broken");
    }
};

class Routines : public testing_support::TestWorld {
protected:
    Runner& runner = Object("Runner").Add<Runner>();
};

TEST_F(Routines, StartRunsAtOnceToTheFirstWait) {
    runner.StartRoutine(runner.WaitSeconds(1));
    EXPECT_THAT(runner.steps, ElementsAre("start@0"));
}

TEST_F(Routines, SecondsWaitResumesOnTheFirstFrameWhoseTimeReachedTheEnd) {
    // The end frame is the first whose summed time reaches the wait: 0.25 s at 0.1 s per frame
    // passes 0.1 and 0.2 and ends at 0.3, frame 3. The 0.3 s case lands on the same frame exactly
    // at its limit, where float rounding must not push it to frame 4.
    const struct {
        float seconds;
        float frameTime;
        int expectedFrame;
    } cases[] = {
        {1.0f, 1.0f / 60.0f, 60},  // sixty frames of a sixtieth add up to one second
        {0.25f, 0.1f, 3},         {0.3f, 0.1f, 3},
        {0.0f, 0.1f, 1},  // even a zero wait lasts until the next frame
        {0.05f, 0.1f, 1},
    };
    for (const auto& c : cases) {
        // A new world for each case starts the frame count at 0 again, which the expected stamps
        // rely on.
        engine::World world;
        auto& r = world.CreateObject("R").Add<Runner>();
        r.StartRoutine(r.WaitSeconds(c.seconds));
        // Two steps mean the wait is over; the limit of 200 frames turns a wait that does not end
        // into a failed comparison instead of a hang.
        while (r.steps.size() < 2 && world.FrameCount() < 200) {
            world.Tick(c.frameTime);
        }
        EXPECT_THAT(r.steps, ElementsAre("start@0", "end@" + std::to_string(c.expectedFrame)))
            << c.seconds << " s at " << c.frameTime;
    }
}

TEST_F(Routines, EachKindOfWaitResumesInItsPhase) {
    runner.StartRoutine(runner.EachKindOfWait());
    Frames(1, 0.01f);  // no physics step in this frame
    EXPECT_THAT(runner.steps, ElementsAre("start@0", "next@1", "endOfFrame@1"));
    Frames(1, 0.01f);  // the step comes in the second frame
    EXPECT_THAT(runner.steps, ElementsAre("start@0", "next@1", "endOfFrame@1", "physics@2"));
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    runner.StartRoutine(runner.Outer());
    EXPECT_THAT(runner.steps, ElementsAre("outer-start@0", "inner-start@0"));
    Frames(1);
    // Everything after inner-end carries frame 1: finishing an awaited routine resumes the outer
    // one in the same frame, and awaiting a routine that never suspends costs no frame either.
    EXPECT_THAT(runner.steps, ElementsAre("outer-start@0", "inner-start@0", "inner-end@1", "outer-middle@1",
                                          "instant@1", "outer-end@1"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, StopEndsARoutineAndAStaleHandleDoesNothing) {
    const auto handle = runner.StartRoutine(runner.Forever());
    Frames(2);
    runner.StopRoutine(handle);
    EXPECT_FALSE(world.Routines().IsRunning(handle));
    const auto second = runner.StartRoutine(runner.Forever());  // may reuse the slot
    // The old handle must not match the new routine, even in a reused slot. The stamps show it
    // too: tick@1 and tick@2 come from the first routine, tick@3 from the second.
    runner.StopRoutine(handle);
    EXPECT_TRUE(world.Routines().IsRunning(second));
    Frames(1);
    EXPECT_THAT(runner.steps, ElementsAre("tick@1", "tick@2", "tick@3"));
}

TEST_F(Routines, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    engine::RoutineHandle handle;
    handle = runner.StartRoutine(runner.StopsItself(&handle));
    // The handle was not yet assigned while the routine first ran, so stop it the second way.
    runner.StopRoutine(handle);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);

    runner.steps.clear();
    runner.StartRoutine(runner.DeactivatesItsObject());
    EXPECT_THAT(runner.steps, ElementsAre("before@0", "after-deactivate@0"));
    // Activating the object again does not bring the routine back; otherwise the two frames would
    // add the never step.
    runner.Object().SetActive(true);
    Frames(2);
    EXPECT_THAT(runner.steps, ElementsAre("before@0", "after-deactivate@0"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, ARoutineThatDestroysItsObjectRunsOnToItsNextWaitAndIsDroppedThere) {
    std::vector<std::string> steps;  // outlives the runner
    runner.mirror = &steps;
    runner.StartRoutine(runner.DestroysItsObject());
    // Zero before any tick: the routine was dropped inside StartRoutine, on reaching its
    // end-of-frame wait with its object due for destruction.
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("before@0", "after-destroy@0"));
}

// Destroyed between ticks, from another object's routine, or with a delay: whatever a routine of
// the object waits for, it is not resumed again once the destruction is due.
TEST_F(Routines, NoRoutineOfADestroyedObjectIsResumedWhateverItWaitsFor) {
    struct Waiter : engine::Component {
        std::vector<std::string>* steps = nullptr;
        // kind is taken by value, since a coroutine keeps its parameters across suspensions and a
        // reference to the caller's string could dangle. Any other word, here routine, takes the
        // last branch and waits inside a nested routine.
        Routine Wait(std::string kind) {
            while (true) {
                if (kind == "next frame") {
                    co_await engine::WaitForNextFrame{};
                } else if (kind == "end of frame") {
                    co_await engine::WaitForEndOfFrame{};
                } else if (kind == "physics step") {
                    co_await engine::WaitForPhysicsStep{};
                } else if (kind == "seconds") {
                    co_await engine::WaitForSeconds(0);
                } else {
                    co_await Nested();
                }
                steps->push_back(kind + "@" + std::to_string(World().FrameCount()));
            }
        }
        Routine Nested() { co_await engine::WaitForNextFrame{}; }
    };
    // Destroys its target from a frame hook, after the physics steps and before the routines of
    // that frame run.
    struct Destroyer : engine::Component {
        engine::SceneObject* target = nullptr;
        std::vector<std::string>* steps = nullptr;
        void OnFrame() override {
            if (target != nullptr) {
                World().Destroy(*target);
                steps->push_back("destroyed");
                target = nullptr;
            }
        }
    };
    enum class When { BetweenTicks, InAFrameHook, AfterADelay };
    for (const std::string kind : {"next frame", "end of frame", "physics step", "seconds", "routine"}) {
        for (const When when : {When::BetweenTicks, When::InAFrameHook, When::AfterADelay}) {
            engine::World world;
            std::vector<std::string> steps;
            engine::SceneObject& parent = world.CreateObject("Parent");
            auto& waiter = world.CreateObject("Child", &parent.Node()).Add<Waiter>();
            waiter.steps = &steps;
            waiter.StartRoutine(waiter.Wait(kind));
            // One tick of 0.02 s is long enough for a physics step, so every kind of wait has
            // resumed once, in frame 1, before the destruction is tried.
            world.Tick(0.02f);
            ASSERT_THAT(steps, ElementsAre(kind + "@1")) << kind;
            steps.clear();
            // The parent goes, and the child with it.
            if (when == When::BetweenTicks) {
                world.Destroy(parent);
                steps.push_back("destroyed");
            } else if (when == When::InAFrameHook) {
                auto& destroyer = world.CreateObject("Destroyer").Add<Destroyer>();
                destroyer.target = &parent;
                destroyer.steps = &steps;
            } else {
                // Called at 0.02 s, so it falls due at 0.05 s. Frame 2 ends at 0.04 s and still
                // resumes the routine; frame 3, at 0.06 s, comes too late for it.
                world.Destroy(parent, 0.03f);
                world.Tick(0.02f);  // frame 2: not due yet
                ASSERT_THAT(steps, ElementsAre(kind + "@2")) << kind;
                steps.clear();
                steps.push_back("destroyed");  // due at the start of the next frame
            }
            world.Tick(0.02f);
            world.Tick(0.02f);
            // Only the physics step of frame 2 comes before a destruction from a frame hook.
            const bool physicsFirst = kind == "physics step" && when == When::InAFrameHook;
            EXPECT_THAT(steps,
                        ElementsAreArray(physicsFirst ? std::vector<std::string>{kind + "@2", "destroyed"}
                                                      : std::vector<std::string>{"destroyed"}))
                << kind << " " << static_cast<int>(when);
            EXPECT_EQ(world.Routines().RunningCount(), 0u) << kind << " " << static_cast<int>(when);
        }
    }
}

TEST_F(Routines, ARoutineStartedOnAnObjectBeingDestroyedRunsToItsFirstWaitOnly) {
    world.Destroy(runner.Object());
    EXPECT_TRUE(runner.Object().IsDestructionDue());
    // Forever writes nothing before its first wait, so start@0 below comes from the WaitSeconds
    // routine alone.
    const auto handle = runner.StartRoutine(runner.Forever());
    EXPECT_FALSE(world.Routines().IsRunning(handle));
    runner.StartRoutine(runner.WaitSeconds(0));
    EXPECT_THAT(runner.steps, ElementsAre("start@0"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, SelfStopWithAKnownHandle) {
    struct SelfStopper : engine::Component {
        engine::RoutineHandle handle;
        std::vector<std::string> steps;
        Routine Run() {
            // Waits before reading handle, so the assignment from StartRoutine has been made by
            // then.
            co_await engine::WaitForNextFrame{};
            steps.push_back("before");
            StopRoutine(handle);
            steps.push_back("after");
            co_await engine::WaitForNextFrame{};
            steps.push_back("never");
        }
    };
    auto& stopper = Object("S").Add<SelfStopper>();
    stopper.handle = stopper.StartRoutine(stopper.Run());
    Frames(3);
    EXPECT_THAT(stopper.steps, ElementsAre("before", "after"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, DeactivationAndDestructionStopRoutines) {
    runner.StartRoutine(runner.Forever());
    Frames(1);
    // Off and on again between two ticks is enough to end the routine: tick@2 and tick@3 do not
    // appear.
    runner.Object().SetActive(false);
    runner.Object().SetActive(true);
    Frames(2);
    EXPECT_THAT(runner.steps, ElementsAre("tick@1"));

    runner.StartRoutine(runner.Forever());
    world.Destroy(runner.Object());
    Frames(1);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, StartOnAnInactiveObjectLogsAndReturnsAnEmptyHandle) {
    runner.Object().SetActive(false);
    const auto handle = runner.StartRoutine(runner.Forever());
    EXPECT_TRUE(handle.IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre("Cannot start a routine on 'Runner': the object is inactive"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, AnErrorInsideARoutineIsLoggedAndEndsIt) {
    runner.StartRoutine(runner.Throws());
    Frames(1);
    EXPECT_THAT(log.Errors(), ElementsAre("Routine on 'Runner' stopped by an error: broken"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, ResumeInStartOrder) {
    auto& other = Object("Other").Add<Runner>();
    std::vector<std::string> order;
    struct Tagger : engine::Component {
        std::vector<std::string>* order = nullptr;
        Routine Run(std::string tag) {
            co_await engine::WaitForNextFrame{};
            order->push_back(tag);
        }
    };
    auto& a = runner.Object().Add<Tagger>();
    auto& b = other.Object().Add<Tagger>();
    a.order = b.order = &order;
    // The starts alternate between two objects, and b, added last, goes first, so neither grouping
    // by object nor the order of adding would give the expected list.
    b.StartRoutine(b.Run("first"));
    a.StartRoutine(a.Run("second"));
    b.StartRoutine(b.Run("third"));
    Frames(1);
    EXPECT_THAT(order, ElementsAre("first", "second", "third"));
}

TEST_F(Routines, SteadyRoutinesReuseTheirFrames) {
    // Warm-up: ten routines at once fill the pool, and the ten frames let them finish, so their
    // memory is free for reuse before the count is taken.
    for (int i = 0; i < 10; ++i) {
        runner.StartRoutine(runner.WaitSeconds(0.1f));
    }
    Frames(10);
    const std::size_t before = engine::RoutineFramePool::HeapAllocations();
    // Fifty more starts of the same coroutine, at most ten alive at a time, have to get by without
    // a new heap allocation.
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 10; ++i) {
            runner.StartRoutine(runner.WaitSeconds(0.1f));
        }
        Frames(10);
    }
    EXPECT_EQ(engine::RoutineFramePool::HeapAllocations(), before);
}

}  // namespace
