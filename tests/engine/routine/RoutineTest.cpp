#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/RoutineFramePool.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Routine;
using testing::ElementsAre;

// Runs routines that write what they reach into `steps`, stamped with the frame number.
class Runner : public engine::Component {
public:
    std::vector<std::string> steps;
    std::vector<std::string>* mirror = nullptr;

    void Note(const std::string& step) {
        steps.push_back(step + "@" + std::to_string(GetWorld().FrameCount()));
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
    Routine StopsItself(engine::RoutineHandle* self) {
        Note("before");
        StopRoutine(*self);
        Note("after-stop");
        co_await engine::WaitForNextFrame{};
        Note("never");
    }
    Routine DeactivatesItsObject() {
        Note("before");
        Object().SetActive(false);
        Note("after-deactivate");
        co_await engine::WaitForNextFrame{};
        Note("never");
    }
    Routine DestroysItsObject() {
        Note("before");
        GetWorld().Destroy(Object());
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
        engine::World world;
        auto& r = world.CreateObject("R").Add<Runner>();
        r.StartRoutine(r.WaitSeconds(c.seconds));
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
    runner.Object().SetActive(true);
    Frames(2);
    EXPECT_THAT(runner.steps, ElementsAre("before@0", "after-deactivate@0"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, ARoutineThatDestroysItsObjectRunsUntilTheDestructionAtTheEndOfTheFrame) {
    std::vector<std::string> steps;  // outlives the runner
    runner.mirror = &steps;
    runner.StartRoutine(runner.DestroysItsObject());
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("before@0", "after-destroy@0", "end-of-frame@1"));
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST_F(Routines, SelfStopWithAKnownHandle) {
    struct SelfStopper : engine::Component {
        engine::RoutineHandle handle;
        std::vector<std::string> steps;
        Routine Run() {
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
    b.StartRoutine(b.Run("first"));
    a.StartRoutine(a.Run("second"));
    b.StartRoutine(b.Run("third"));
    Frames(1);
    EXPECT_THAT(order, ElementsAre("first", "second", "third"));
}

TEST_F(Routines, SteadyRoutinesReuseTheirFrames) {
    for (int i = 0; i < 10; ++i) {
        runner.StartRoutine(runner.WaitSeconds(0.1f));
    }
    Frames(10);
    const std::size_t before = engine::RoutineFramePool::HeapAllocations();
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 10; ++i) {
            runner.StartRoutine(runner.WaitSeconds(0.1f));
        }
        Frames(10);
    }
    EXPECT_EQ(engine::RoutineFramePool::HeapAllocations(), before);
}

}  // namespace
