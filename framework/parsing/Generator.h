#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace framework {

// A coroutine that produces values one at a time. Nothing of its body runs before the first Next();
// destroying the generator destroys the coroutine frame, and with it whatever the body holds open.
template <class T>
class Generator {
public:
    struct promise_type {
        std::optional<T> current;
        std::exception_ptr error;

        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        template <class U>
        std::suspend_always yield_value(U&& value) {
            current.emplace(std::forward<U>(value));
            return {};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // A generator that produces nothing (an ended iteration holds one).
    Generator() = default;
    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Release(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // Destroys the coroutine now, closing whatever its body holds.
    void Reset() {
        Release();
        handle_ = {};
    }

    // Runs the body to its next value; false when it has ended. An error raised by the body leaves
    // through here.
    bool Next() {
        if (!handle_ || handle_.done()) {
            return false;
        }
        handle_.promise().current.reset();
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr)) {
            std::rethrow_exception(error);
        }
        return !handle_.done();
    }
    // The value of the last successful Next().
    const T& Current() const { return *handle_.promise().current; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Generator(Handle handle) : handle_(handle) {}
    void Release() {
        if (handle_) {
            handle_.destroy();
        }
    }

    Handle handle_{};
};

}  // namespace framework
