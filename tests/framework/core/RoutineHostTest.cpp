/*
 * Exercises the routine host: delayed actions, routines stopped by handle or by id, conditional
 * repeats and the shared wait objects. The tests start work through static RoutineHost calls,
 * advance the world by frames or seconds, and then read counters and the log. A started routine
 * runs up to its first wait inside the starting call, so counts include that step as well as one
 * per frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/core/RoutineHost.h"
#include "framework/core/Yield_Utilities.h"
#include "tests/support/TestWorld.h"

namespace {

using framework::RoutineHost;
using framework::Yield_Utilities;
using testing::ElementsAre;
using testing::IsEmpty;

// Counts its steps: one at once, then one per frame until it has made `steps`.
engine::Routine Stepper(int& counter, int steps) {
    // The count goes up before the first wait, so starting the routine already makes one step. The
    // counter is held by reference and must outlive every resumption of the routine.
    for (int i = 0; i < steps; ++i) {
        ++counter;
        co_await engine::WaitForNextFrame{};
    }
}

class HostRoutines : public testing_support::TestWorld {};

TEST_F(HostRoutines, ExecuteNeverRunsTheActionDuringTheCallEvenWithoutDelay) {
    int calls = 0;
    RoutineHost::Execute(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    // More frames show that the action is not repeated.
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(HostRoutines, ExecuteRunsTheActionOnTheFirstFrameThatReachedTheDelay) {
    float ranAt = -1;
    RoutineHost::Execute(0.5f, [&] { ranAt = world.Time(); });
    Seconds(0.45f);
    EXPECT_LT(ranAt, 0);
    Seconds(0.1f);
    // The recorded time is that of the frame that reached the delay, not the 0.55 seconds at which
    // the test stops advancing.
    EXPECT_NEAR(ranAt, 0.5f, 1e-4f);
}

TEST_F(HostRoutines, HostRoutinesEndWithTheHost) {
    int calls = 0;
    RoutineHost::Execute(0.1f, [&] { ++calls; });
    // The action is still pending here and would fall due within the 0.2 seconds that follow.
    world.Destroy(RoutineHost::Instance()->Object());
    Seconds(0.2f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RoutineHost::Instance(), nullptr);
    EXPECT_TRUE(RoutineHost::Execute(0, [&] { ++calls; }).IsEmpty()) << "a gone host starts nothing";
}

TEST_F(HostRoutines, StoppingAHandleStopsTheRoutine) {
    int steps = 0;
    const engine::RoutineHandle handle = RoutineHost::StartHostRoutine(Stepper(steps, 10));
    Frames(2);
    RoutineHost::StopHostRoutine(handle);
    Frames(3);
    // One step at the start and one for each of the two frames; the three frames after the stop
    // add none.
    EXPECT_EQ(steps, 3);
}

TEST_F(HostRoutines, IdsAreTheLowestFreeOnesAndStayTakenUntilStopped) {
    int steps = 0;
    int first = -1;
    int second = -1;
    int third = -1;
    RoutineHost::StartHostRoutine(Stepper(steps, 1), first);
    RoutineHost::StartHostRoutine(Stepper(steps, 100), second);
    Frames(2);  // the first routine has ended by itself; its id stays taken
    RoutineHost::StartHostRoutine(Stepper(steps, 100), third);
    EXPECT_EQ(std::vector<int>({first, second, third}), std::vector<int>({0, 1, 2}));

    // Stopping id 0 frees it although its routine has already ended. With 0 and 1 both free, the
    // next start must take the lower one.
    RoutineHost::StopHostRoutine(0);
    RoutineHost::StopHostRoutine(1);
    RoutineHost::StopHostRoutine(1);   // no longer recorded
    RoutineHost::StopHostRoutine(-1);  // never recorded
    int reused = -1;
    RoutineHost::StartHostRoutine(Stepper(steps, 1), reused);
    EXPECT_EQ(reused, 0);

    // The stops of ids that were not recorded leave no line, while the stop of the finished
    // routine does.
    EXPECT_THAT(log.Texts(), ElementsAre("Started coroutine with id 0", "Started coroutine with id 1",
                                         "Started coroutine with id 2", "Stopped coroutine with id 0",
                                         "Stopped coroutine with id 1", "Started coroutine with id 0"));
}

TEST_F(HostRoutines, StoppingAnIdStopsItsRoutine) {
    int steps = 0;
    int id = -1;
    RoutineHost::StartHostRoutine(Stepper(steps, 10), id);
    Frames(1);
    RoutineHost::StopHostRoutine(id);
    Frames(3);
    // One step at the start and one in the single frame before the stop.
    EXPECT_EQ(steps, 2);
}

TEST_F(HostRoutines, WithAllIdsTakenNoIdIsGivenAndTheRoutineDoesNotStart) {
    int steps = 0;
    for (int i = 0; i < RoutineHost::MAX_ROUTINE_COUNT; ++i) {
        int id = -1;
        RoutineHost::StartHostRoutine(Stepper(steps, 1), id);
        ASSERT_EQ(id, i);
    }
    log.Clear();
    steps = 0;

    // Starts from a value that is neither a valid id nor -1, so the check below proves that the
    // call wrote its answer.
    int id = 7;
    RoutineHost::StartHostRoutine(Stepper(steps, 1), id);
    EXPECT_EQ(id, -1);
    // A started Stepper would have counted at once, so zero means the routine never began.
    EXPECT_EQ(steps, 0);
    EXPECT_THAT(log.Lines(), IsEmpty());

    // Frees a single id, which the next start must then find at the very end of the range.
    RoutineHost::StopHostRoutine(999);
    RoutineHost::StartHostRoutine(Stepper(steps, 1), id);
    EXPECT_EQ(id, 999);
}

TEST_F(HostRoutines, AConditionalRepeatRunsOncePerFrameUntilTheBudgetEndsWithOneEmergency) {
    int calls = 0;
    std::vector<int> callsPerFrame;
    RoutineHost::ExecuteWhen([] { return true; }, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "the first pass runs at once";
    for (int frame = 0; frame < 100; ++frame) {
        const int before = calls;
        Frames(1);
        callsPerFrame.push_back(calls - before);
    }
    // The action runs one time fewer than the budget's count, the immediate first pass included,
    // and then the repeat ends with the error.
    EXPECT_EQ(calls, RoutineHost::EMERGENCY_ITERATION_COUNT - 1);
    EXPECT_THAT(callsPerFrame, testing::Each(testing::Le(1)));
    EXPECT_THAT(log.Errors(), ElementsAre("Emergency"));

    // The budget belongs to the host: a new repeat of anyone ends at once.
    RoutineHost::ExecuteWhen([] { return true; }, [&] { ++calls; });
    Frames(2);
    // The second repeat does not get even its first pass, only another error.
    EXPECT_EQ(calls, RoutineHost::EMERGENCY_ITERATION_COUNT - 1);
    EXPECT_THAT(log.Errors(), ElementsAre("Emergency", "Emergency"));
}

TEST_F(HostRoutines, AConditionalRepeatWaitsForItsConditionWithoutSpendingTheBudget) {
    bool ready = false;
    int conditionChecks = 0;
    int calls = 0;
    RoutineHost::ExecuteWhen(
        [&] {
            ++conditionChecks;
            return ready;
        },
        [&] {
            ++calls;
            // The action withdraws its own condition, so each time the test sets it, exactly one
            // call follows, however many frames pass.
            ready = false;
        });
    // An always-true repeat uses up the budget in under 100 frames, as the test above shows, so
    // 200 idle frames would exhaust it if failed checks counted.
    Frames(200);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(conditionChecks, 100) << "checked once per frame";

    ready = true;
    Frames(1);
    EXPECT_EQ(calls, 1);
    ready = true;
    Frames(2);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(HostRoutines, GetSharesOneWaitPerExactDuration) {
    const engine::WaitForSeconds& wait = Yield_Utilities::Get(0.2f);
    EXPECT_EQ(&Yield_Utilities::Get(0.2f), &wait);
    // The nearest larger float must get its own wait; a cache that rounded its keys would hand
    // back the wrong duration.
    const float nextUp = std::nextafter(0.2f, 1.0f);  // 0.20000002
    ASSERT_EQ(nextUp, 0.20000002f);
    EXPECT_NE(&Yield_Utilities::Get(nextUp), &wait);
    EXPECT_EQ(Yield_Utilities::Get(nextUp).Seconds(), nextUp);

    for (int i = 1; i <= 200; ++i) {
        Yield_Utilities::Get(static_cast<float>(i) * 0.01f);  // growing the cache keeps handed-out waits
    }
    // The reference taken before the cache grew must still be the cached object, since callers may
    // hold on to it.
    EXPECT_EQ(&Yield_Utilities::Get(0.2f), &wait);
    EXPECT_EQ(&Yield_Utilities::EndOfFrame(), &Yield_Utilities::EndOfFrame());
    EXPECT_EQ(&Yield_Utilities::FixedStep(), &Yield_Utilities::FixedStep());
}

}  // namespace
