/*
 * Runs routines on the host that Instance() returns. With no host, a start gives an empty handle
 * or the id -1, and the action never runs. Callers hold either a handle or a small int id, which
 * is looked up in a map kept with the current world. Delayed and conditional actions are first
 * wrapped in a coroutine of the host.
 */
#include "framework/core/RoutineHost.h"

#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/routine/Waits.h"
#include "engine/scene/World.h"
#include "framework/core/Yield_Utilities.h"

namespace framework {

namespace {

// The ids belong to the world, so that every world starts with all of them free.
struct RoutineIds {
    std::map<int, engine::RoutineHandle> routineDictionary;
};

std::map<int, engine::RoutineHandle>& RoutineDictionary() {
    return engine::World::Current().ClassState<RoutineIds>().routineDictionary;
}

}  // namespace

engine::RoutineHandle RoutineHost::Execute(float delay, Action action) {
    RoutineHost* host = Instance();
    return host != nullptr ? host->StartRoutine(host->ExecuteRoutine(delay, std::move(action)))
                           : engine::RoutineHandle();
}

engine::RoutineHandle RoutineHost::ExecuteWhen(Condition condition, Action action) {
    RoutineHost* host = Instance();
    return host != nullptr
               ? host->StartRoutine(host->ExecuteWhenRoutine(std::move(condition), std::move(action)))
               : engine::RoutineHandle();
}

engine::RoutineHandle RoutineHost::StartHostRoutine(engine::Routine routine) {
    RoutineHost* host = Instance();
    return host != nullptr ? host->StartRoutine(std::move(routine)) : engine::RoutineHandle();
}

void RoutineHost::StopHostRoutine(const engine::RoutineHandle& handle) {
    if (RoutineHost* host = Instance()) {
        host->StopRoutine(handle);
    }
}

// Takes the lowest free id: with 0 and 2 in use, the routine gets 1. The id stays -1 when all
// MAX_ROUTINE_COUNT are in use. An id is held until StopHostRoutine(int) erases it, even if the
// routine has ended by itself.
void RoutineHost::StartHostRoutine(engine::Routine routine, int& id) {
    id = -1;
    RoutineHost* host = Instance();
    if (host == nullptr) {
        return;
    }
    auto& routineDictionary = RoutineDictionary();
    int freeId = 0;
    while (freeId < MAX_ROUTINE_COUNT && routineDictionary.contains(freeId)) {
        ++freeId;
    }
    if (freeId == MAX_ROUTINE_COUNT) {
        return;
    }
    engine::Log::Info("Started coroutine with id " + std::to_string(freeId));
    id = freeId;
    routineDictionary[freeId] = host->StartRoutine(std::move(routine));
}

// An id without an entry, such as the -1 of a failed start, is ignored. The entry is erased even
// when there is no host, which frees the id.
void RoutineHost::StopHostRoutine(int id) {
    auto& routineDictionary = RoutineDictionary();
    const auto entry = routineDictionary.find(id);
    if (entry == routineDictionary.end()) {
        return;
    }
    engine::Log::Info("Stopped coroutine with id " + std::to_string(id));
    if (RoutineHost* host = Instance()) {
        host->StopRoutine(entry->second);
    }
    routineDictionary.erase(entry);
}

engine::Routine RoutineHost::ExecuteRoutine(float delay, Action action) {
    // A wait of its own rather than a shared one: delays here are arbitrary and rarely repeat.
    co_await engine::WaitForSeconds(delay);
    action();
}

engine::Routine RoutineHost::ExecuteWhenRoutine(Condition condition, Action action) {
    // The budget guards against a condition that never turns false repeating for ever.
    if (++emergency >= EMERGENCY_ITERATION_COUNT) {
        engine::Log::Error("Emergency");
        co_return;
    }
    while (!condition()) {
        co_await engine::WaitForNextFrame{};
    }
    action();
    // Without this wait, a condition that stays true would run the action again at once.
    co_await Yield_Utilities::EndOfFrame();
    // Each repeat is awaited by the one before it, so the whole chain finishes when the budget
    // stops the last.
    co_await ExecuteWhenRoutine(std::move(condition), std::move(action));
}

}  // namespace framework
