#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Component;
class World;

// Runs the routines of one world. Each started routine occupies a slot holding its stack of
// coroutines (a routine awaiting another sits under it). Slots, their stacks and the frames are
// reused, so a steady game allocates nothing here.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const World& world) : world_(world) {}
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    // A routine that stops itself runs on to its next wait or its end, and is dropped then.
    void Stop(const RoutineHandle& handle);
    void StopAllOf(Component& owner);
    void StopAll();
    bool IsRunning(const RoutineHandle& handle) const;
    std::size_t RunningCount() const { return slots_.size() - freeSlots_.size(); }

    void ResumePhysicsStepWaits();
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

private:
    friend class Routine;
    using WaitKind = Routine::WaitKind;
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    struct Slot {
        std::uint32_t generation = 1;
        bool inUse = false;
        bool running = false;
        bool stopRequested = false;
        WaitKind wait = WaitKind::None;
        std::uint64_t waitSerial = 0;
        std::uint64_t waitFrame = 0;
        double resumeAt = 0;
        Component* owner = nullptr;
        // The owner's other running routines, so that stopping them needs no search.
        std::uint32_t previousOfOwner = NONE;
        std::uint32_t nextOfOwner = NONE;
        std::vector<Routine::Handle> stack;
    };
    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    void SetWait(std::uint32_t slot, WaitKind kind, float seconds);
    void PushNested(std::uint32_t slot, Routine::Handle child);
    void Adopt(std::uint32_t slot, Routine::Handle handle);
    void Drive(std::uint32_t slot);
    void Free(std::uint32_t slot);
    template <class Ready>
    void ResumeWhere(Ready ready);
    void CompactOrder();

    const World& world_;
    std::deque<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    // Start order of the routines, the order they resume in. Ended ones are cleared out once they are
    // half of it, so that ending a routine costs the same however many run.
    std::vector<Entry> order_;
    std::size_t endedInOrder_ = 0;
    std::uint64_t serial_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
