#include "combat/state_pool.h"

#include <array>
#include <new>
#include <mutex>

namespace Brasswick::StatePool {
namespace {
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 512;  // states are small; a larger one goes to the heap as usual
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

// Process-wide like the heap it caches, so games on several threads share it under the lock.
// Reachable to the end, so leak checkers see the kept blocks as held, not lost.
std::array<FreeBlock*, kClasses> gFree{};
std::mutex gFreeLock;

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
}  // namespace

void* Allocate(std::size_t size) {
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    std::lock_guard lock(gFreeLock);
    if (FreeBlock* block = gFree[c]) {
        gFree[c] = block->next;
        return block;
    }
    return ::operator new((c + 1) * kGrain);
}

void Release(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    const std::size_t c = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    std::lock_guard lock(gFreeLock);
    freed->next = gFree[c];
    gFree[c] = freed;
}

}  // namespace Brasswick::StatePool
