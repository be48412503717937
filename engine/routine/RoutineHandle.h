#pragma once

#include <cstdint>

namespace engine {

// Names one started routine. An empty handle names none; a handle of a routine that has ended
// names nothing any more and stopping it does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsEmpty() const { return generation_ == 0; }
    explicit operator bool() const { return !IsEmpty(); }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class RoutineScheduler;
    RoutineHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
