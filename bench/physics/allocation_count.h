#pragma once
// Heap allocations made through the global operator new of this benchmark program.
#include <cstdint>

namespace physics_bench {
uint64_t AllocationCount();
// For allocators that bypass operator new (Bullet's).
void NoteAllocation();
}
