#pragma once
// Numbers as the interface shows them.
#include <cstdint>
#include <string>

namespace engine {
// 12500 -> "12,500"; -1234567 -> "-1,234,567".
std::string FormatThousands(int64_t value);
}  // namespace engine
