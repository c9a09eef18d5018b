#pragma once
// Counts heap allocations made through the global operator new of this benchmark binary.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
