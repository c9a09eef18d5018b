#pragma once
// Reading UTF-8 text one code point at a time.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {
// The code point of UTF-8 text at `i`, advancing `i` past it; U+FFFD for a malformed sequence.
uint32_t NextCodepoint(std::string_view text, size_t& i);
}  // namespace engine
