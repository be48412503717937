/*
 * Keeps released coroutine frames on free lists by size class and hands them out again, last
 * released first. Release must get the size that Allocate got, since both derive the class from
 * it. Pooled frames are not returned to the heap.
 */
#include "engine/routine/RoutineFramePool.h"

#include <array>
#include <new>

namespace engine {

namespace {

constexpr std::size_t GRANULE = 64;
constexpr std::size_t SIZE_CLASSES = 64;  // frames up to 4 KiB are pooled

// The link lives in the freed frame's own memory, so the lists need no storage per frame.
struct FreeFrame {
    FreeFrame* next;
};

struct PoolState {
    std::array<FreeFrame*, SIZE_CLASSES> freeLists{};
    std::size_t heapAllocations = 0;
};

PoolState& State() {
    static PoolState state;
    return state;
}

// Sizes 1 to 64 give class 0, 65 gives 1, and 4097 gives 64, which is past the pooled classes.
std::size_t ClassOf(std::size_t size) {
    return (size + GRANULE - 1) / GRANULE - 1;
}

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    PoolState& state = State();
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < SIZE_CLASSES && state.freeLists[sizeClass] != nullptr) {
        FreeFrame* frame = state.freeLists[sizeClass];
        state.freeLists[sizeClass] = frame->next;
        return frame;
    }
    ++state.heapAllocations;
    // Rounded up to the full class, so 100 bytes take 128 and the frame can later serve any size
    // in its class.
    return ::operator new(sizeClass < SIZE_CLASSES ? (sizeClass + 1) * GRANULE : size);
}

void RoutineFramePool::Release(void* frame, std::size_t size) noexcept {
    PoolState& state = State();
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= SIZE_CLASSES) {
        ::operator delete(frame);
        return;
    }
    auto* freeFrame = static_cast<FreeFrame*>(frame);
    freeFrame->next = state.freeLists[sizeClass];
    state.freeLists[sizeClass] = freeFrame;
}

std::size_t RoutineFramePool::HeapAllocations() {
    return State().heapAllocations;
}

}  // namespace engine
