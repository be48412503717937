/*
 * Drives coroutines from one wait to the next. Start puts a coroutine in a slot and Drive runs it
 * to its first wait, which the awaiters record through SetWait or PushNested as the coroutine
 * suspends. The Resume calls walk order_ and drive the slots whose wait is over, and Free recycles
 * a slot once its routine ends or is stopped. Free also changes the slot's generation, so old
 * handles and order_ entries stop matching. CompactOrder erases such entries, but only while
 * passDepth_ is 0.
 */
#include "engine/scene/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Frame times add up in floating point; a wait that ends within this of the clock has ended.
constexpr double TIME_TOLERANCE = 1e-6;

// Rethrows to learn the exception's type. The pointer must not be null, which Drive checks first.
std::string DescribeError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void Routine::WaitAwaiter::await_suspend(Handle) const {
    promise_.scheduler->SetWait(promise_.slot, kind_, seconds_);
}

void Routine::NestedAwaiter::await_suspend(Handle) const {
    promise_.scheduler->PushNested(promise_.slot, child_);
}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) {
        return {};
    }
    if (!owner.Object().IsActiveInScene()) {
        Log::Error("Cannot start a routine on '" + owner.Object().Name() + "': the object is inactive");
        return {};
    }
    std::uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.inUse = true;
    // On an object whose destruction is due it runs to its first wait only.
    slot.stopRequested = owner.Object().IsDestructionDue();
    slot.wait = WaitKind::None;
    slot.owner = &owner;
    slot.previousOfOwner = owner.lastRoutine_;
    slot.nextOfOwner = NONE;
    if (owner.lastRoutine_ != NONE) {
        slots_[owner.lastRoutine_].nextOfOwner = index;
    }
    owner.lastRoutine_ = index;
    Adopt(index, routine.Release());
    // Listed before Drive, because a routine that ends at once is counted in endedInOrder_, which
    // must match entries present in order_.
    order_.push_back({index, slot.generation});
    // Made before Drive: if the routine ends there, Free moves the generation on and the returned
    // handle reads as not running.
    const RoutineHandle handle(index, slot.generation);
    Drive(index);
    return handle;
}

void RoutineScheduler::Adopt(std::uint32_t index, Routine::Handle handle) {
    handle.promise().scheduler = this;
    handle.promise().slot = index;
    slots_[index].stack.push_back(handle);
}

void RoutineScheduler::SetWait(std::uint32_t index, WaitKind kind, float seconds) {
    Slot& slot = slots_[index];
    slot.wait = kind;
    // Serials grow with each wait, so ResumeWhere can tell the waits that began after its pass
    // did.
    slot.waitSerial = ++serial_;
    slot.waitFrame = world_.FrameCount();
    slot.resumeAt = world_.PreciseTime() + static_cast<double>(seconds);
}

// Runs inside top.resume() in Drive, whose loop then finds the Nested wait and resumes the child,
// now at the back of the stack.
void RoutineScheduler::PushNested(std::uint32_t index, Routine::Handle child) {
    Adopt(index, child);
    slots_[index].wait = WaitKind::Nested;
}

// Resumes the innermost coroutine until the routine waits, ends or is stopped. Say A awaits B: B
// is pushed and resumed at once. If B waits for the next frame, the loop ends and a later Drive
// goes on with B; when B is done, it is popped and A resumes in the same call.
void RoutineScheduler::Drive(std::uint32_t index) {
    // slots_ is a deque, so this reference stays valid when the routine starts others and the
    // deque grows at its end.
    Slot& slot = slots_[index];
    slot.running = true;
    bool finished = false;
    while (true) {
        slot.wait = WaitKind::None;
        Routine::Handle top = slot.stack.back();
        top.resume();
        if (slot.stopRequested) {
            break;
        }
        if (top.done()) {
            const std::exception_ptr error = top.promise().error;
            // An error ends the whole routine: it is logged, not passed to the awaiting coroutine,
            // and Free destroys the rest of the stack.
            if (error) {
                Log::Error("Routine on '" + slot.owner->Object().Name() +
                           "' stopped by an error: " + DescribeError(error));
                finished = true;
                break;
            }
            top.destroy();
            slot.stack.pop_back();
            if (slot.stack.empty()) {
                finished = true;
                break;
            }
            continue;  // the awaiting routine goes on at once
        }
        if (slot.wait != WaitKind::Nested) {
            break;
        }
        // A nested routine starts at once and runs up to its own first wait.
    }
    slot.running = false;
    if (finished || slot.stopRequested) {
        Free(index);
    }
}

void RoutineScheduler::Free(std::uint32_t index) {
    Slot& slot = slots_[index];
    // Innermost first, so a nested coroutine goes before the one awaiting it.
    for (auto it = slot.stack.rbegin(); it != slot.stack.rend(); ++it) {
        it->destroy();
    }
    slot.stack.clear();
    if (slot.previousOfOwner != NONE) {
        slots_[slot.previousOfOwner].nextOfOwner = slot.nextOfOwner;
    }
    if (slot.nextOfOwner != NONE) {
        slots_[slot.nextOfOwner].previousOfOwner = slot.previousOfOwner;
    } else {
        slot.owner->lastRoutine_ = slot.previousOfOwner;
    }
    slot.owner = nullptr;
    slot.inUse = false;
    slot.wait = WaitKind::None;
    // 0xFFFFFFFF wraps to 0, which is skipped, so a slot's generation is never 0.
    if (++slot.generation == 0) {
        slot.generation = 1;
    }
    freeSlots_.push_back(index);
    ++endedInOrder_;
    if (passDepth_ == 0) {
        CompactOrder();
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!IsRunning(handle)) {
        return;
    }
    Slot& slot = slots_[handle.slot_];
    // A coroutine cannot be destroyed while it is executing, so Drive frees the slot once resume
    // returns.
    if (slot.running) {
        slot.stopRequested = true;
    } else {
        Free(handle.slot_);
    }
}

void RoutineScheduler::StopAllOf(Component& owner) {
    if (owner.lastRoutine_ == NONE) {
        return;
    }
    ++passDepth_;
    // In start order; a running one stays linked until it reaches its next wait.
    std::uint32_t first = owner.lastRoutine_;
    while (slots_[first].previousOfOwner != NONE) {
        first = slots_[first].previousOfOwner;
    }
    for (std::uint32_t index = first; index != NONE;) {
        const std::uint32_t next = slots_[index].nextOfOwner;
        Stop(RoutineHandle(index, slots_[index].generation));
        index = next;
    }
    --passDepth_;
    if (passDepth_ == 0) {
        CompactOrder();
    }
}

void RoutineScheduler::StopAll() {
    ++passDepth_;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Stop(RoutineHandle(order_[i].slot, order_[i].generation));
    }
    --passDepth_;
    if (passDepth_ == 0) {
        CompactOrder();
    }
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) const {
    if (handle.IsEmpty() || handle.slot_ >= slots_.size()) {
        return false;
    }
    const Slot& slot = slots_[handle.slot_];
    return slot.inUse && slot.generation == handle.generation_ && !slot.stopRequested;
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    const std::uint64_t passSerial = serial_;
    // Routines started during the pass are listed past this count and have already run to their
    // first wait.
    const std::size_t count = order_.size();
    ++passDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, as Drive may start a routine and make order_ reallocate.
        const Entry entry = order_[i];
        const Slot& slot = slots_[entry.slot];
        if (slot.inUse && slot.generation == entry.generation && !slot.running &&
            slot.waitSerial <= passSerial && ready(slot)) {
            Drive(entry.slot);
        }
    }
    --passDepth_;
    if (passDepth_ == 0) {
        CompactOrder();
    }
}

void RoutineScheduler::ResumePhysicsStepWaits() {
    ResumeWhere([](const Slot& slot) { return slot.wait == WaitKind::PhysicsStep; });
}

void RoutineScheduler::ResumeFrameWaits() {
    // Never in the frame the wait began, so a zero-second wait still lasts until the next frame.
    const std::uint64_t frame = world_.FrameCount();
    const double now = world_.PreciseTime();
    ResumeWhere([frame, now](const Slot& slot) {
        if (slot.waitFrame >= frame) {
            return false;
        }
        // A wait due at 2.0 ends at clock 1.9999995, since adding the tolerance gives 2.0000005.
        return slot.wait == WaitKind::NextFrame ||
               (slot.wait == WaitKind::Seconds && now + TIME_TOLERANCE >= slot.resumeAt);
    });
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
    ResumeWhere([](const Slot& slot) { return slot.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::CompactOrder() {
    constexpr std::size_t FEW_ENDED = 64;
    // Up to 64 ended entries stay whatever the size. Past that, 100 ended of 201 stay, as 200 <
    // 201, while 100 of 200 are cleared.
    if (endedInOrder_ <= FEW_ENDED || 2 * endedInOrder_ < order_.size()) {
        return;
    }
    std::erase_if(order_, [this](const Entry& entry) {
        const Slot& slot = slots_[entry.slot];
        return !slot.inUse || slot.generation != entry.generation;
    });
    endedInOrder_ = 0;
}

}  // namespace engine
