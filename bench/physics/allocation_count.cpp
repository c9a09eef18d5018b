/*
 * Replaces the program's global operator new and delete to count heap allocations; the total is
 * never reset, so a caller subtracts two readings.
 */
#include "allocation_count.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough, as the count guards no other data.
std::atomic<uint64_t> gCount{0};

// malloc(0) may return null, which the callers would take for failure, so zero asks for one byte.
void* Counted(std::size_t size) {
    gCount.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
}  // namespace

uint64_t physics_bench::AllocationCount() { return gCount.load(std::memory_order_relaxed); }
void physics_bench::NoteAllocation() { gCount.fetch_add(1, std::memory_order_relaxed); }

void* operator new(std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Counted(size); }
// Memory from Counted comes from malloc, so the delete forms must use free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
