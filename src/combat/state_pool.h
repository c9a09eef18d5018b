#pragma once
// Storage for state objects: units switch states many times a second in a fight, and each switch
// makes a new state object. Freed blocks are kept by size and handed out again, so once a fight has
// seen its states the switches allocate nothing. Game logic runs on one thread; so does this.
#include <cstddef>

namespace Brasswick::StatePool {

// A block of at least `size` bytes, aligned as operator new aligns.
void* Allocate(std::size_t size);
// Returns a block of Allocate(size) for reuse.
void Release(void* block, std::size_t size) noexcept;

}  // namespace Brasswick::StatePool
