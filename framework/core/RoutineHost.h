#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/core/Singleton.h"

namespace framework {

// Runs routines on its own object for code that is not a component, or that must not depend on its
// own object staying active: delayed actions, conditional repeats and routines tracked by an id.
// Routines started here go on when the caller's object goes away and end when the host does.
// While the host is gone every start returns an empty handle (id -1).
class RoutineHost : public Singleton<RoutineHost> {
public:
    static constexpr int MAX_ROUTINE_COUNT = 1000;
    // The pass of conditional repeats (counted over the whole run) that stops them.
    static constexpr int EMERGENCY_ITERATION_COUNT = 75;

    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // Invokes `action` once `delay` seconds have passed (never during the call itself).
    static engine::RoutineHandle Execute(float delay, Action action);
    // Invokes `action` each frame that `condition` is found true, while the budget lasts.
    static engine::RoutineHandle ExecuteWhen(Condition condition, Action action);
    static engine::RoutineHandle StartHostRoutine(engine::Routine routine);
    static void StopHostRoutine(const engine::RoutineHandle& handle);
    // Starts `routine` under the lowest free id (0 to 999) and sets `id`; when all are taken, sets
    // -1 and starts nothing. An id stays taken until StopHostRoutine(id), even after its routine ends.
    static void StartHostRoutine(engine::Routine routine, int& id);
    static void StopHostRoutine(int id);

private:
    engine::Routine ExecuteRoutine(float delay, Action action);
    engine::Routine ExecuteWhenRoutine(Condition condition, Action action);

    // Passes of conditional repeats run on this host so far; never reset.
    int emergency = 0;
};

}  // namespace framework
