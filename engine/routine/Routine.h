/*
 * Defines the coroutine type for procedures that pause and carry on later. Each co_await in a
 * routine passes through await_transform, which wraps a wait in a WaitAwaiter and a child routine
 * in a NestedAwaiter, both tied to the awaiting promise. A Routine owns its frame until Release
 * gives the handle away, and the frames themselves come from RoutineFramePool.
 */
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/routine/RoutineFramePool.h"
#include "engine/routine/Waits.h"

namespace engine {

class RoutineScheduler;

// A resumable procedure that runs across frames. Write it as a coroutine returning `Routine` and
// `co_await` one of the waits of Waits.h, or another `Routine` to run it to its end first.
// It does nothing until it is started on a component.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind : std::uint8_t { None, Seconds, NextFrame, EndOfFrame, PhysicsStep, Nested };

    class WaitAwaiter {
    public:
        WaitAwaiter(promise_type& promise, WaitKind kind, float seconds)
            : promise_(promise), kind_(kind), seconds_(seconds) {}
        // Never ready, so even a wait of zero seconds suspends the routine.
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle) const;
        void await_resume() const noexcept {}

    private:
        promise_type& promise_;
        WaitKind kind_;
        float seconds_;
    };

    class NestedAwaiter {
    public:
        NestedAwaiter(promise_type& promise, Handle child) : promise_(promise), child_(child) {}
        // An empty Routine has no child to run, so awaiting it continues at once without
        // suspending.
        bool await_ready() const noexcept { return !child_; }
        void await_suspend(Handle) const;
        void await_resume() const noexcept {}

    private:
        promise_type& promise_;
        Handle child_;  // owned by the scheduler once suspended
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // Stopping at the end keeps the frame alive, so its promise and error can still be read;
        // the holder of the handle must destroy it.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Keeps the exception in the promise instead of letting it escape into the code that
        // resumed the routine.
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // As the promise has await_transform, a co_await accepts just what these overloads take;
        // other operands do not compile.
        WaitAwaiter await_transform(const WaitForSeconds& wait) {
            return WaitAwaiter(*this, WaitKind::Seconds, wait.Seconds());
        }
        WaitAwaiter await_transform(const WaitForNextFrame&) {
            return WaitAwaiter(*this, WaitKind::NextFrame, 0);
        }
        WaitAwaiter await_transform(const WaitForEndOfFrame&) {
            return WaitAwaiter(*this, WaitKind::EndOfFrame, 0);
        }
        WaitAwaiter await_transform(const WaitForPhysicsStep&) {
            return WaitAwaiter(*this, WaitKind::PhysicsStep, 0);
        }
        // Release empties the child Routine, so its destructor does not destroy a frame that the
        // awaiter now holds. A named Routine has to be passed with std::move.
        NestedAwaiter await_transform(Routine&& child) { return NestedAwaiter(*this, child.Release()); }

        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        // The sized form is needed because the pool works out the free list from the frame's size.
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineFramePool::Release(frame, size);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        // Without this test a self-move would destroy the frame it is meant to keep.
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }

    // Hands the coroutine over to whoever runs it.
    Handle Release() { return std::exchange(handle_, nullptr); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    // Destroying is valid only while the coroutine is suspended, as it is from its creation until
    // someone resumes it.
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = nullptr;
        }
    }

    Handle handle_;
};

}  // namespace engine
