#pragma once

#include <cstddef>

namespace bench_support {

// Heap allocations made through the global operator new since the program started. Every
// benchmark program links the counting replacement of the allocation functions.
std::size_t HeapAllocations();

}  // namespace bench_support
