#pragma once
#include <cstdint>

/// Heap allocations the benchmark process has made so far: every malloc, calloc, realloc, aligned or
/// memalign call, so operator new (which allocates through malloc) and C libraries are counted alike.
uint64_t AllocationCount();
