#pragma once
#include <cstdint>

/// Heap allocations (operator new) the benchmark process has made so far.
uint64_t AllocationCount();
