#pragma once

#include <cstddef>

namespace engine {

// Recycles coroutine frames by size class so that a steady game starts routines without touching
// the heap. Main thread only.
class RoutineFramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* frame, std::size_t size) noexcept;
    // Frames taken from the heap since start, for allocation tests.
    static std::size_t HeapAllocations();
};

}  // namespace engine
