#include "bench/support/HeapCounter.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t heapAllocations = 0;

}  // namespace

namespace bench_support {

std::size_t HeapAllocations() {
    return heapAllocations;
}

}  // namespace bench_support

// Counting replacements of the global allocation functions; GCC cannot see that the pair matches.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++heapAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
