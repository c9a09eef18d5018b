#pragma once
// Counts heap allocations of a benchmark program: every benchmark links the counting global
// operator new, and allocators that bypass it (Bullet's) report through NoteAllocation.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
void NoteAllocation();
}  // namespace bench
