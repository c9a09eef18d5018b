#pragma once
// Numbers as the interface writes them ("12,500") and reads them back from a label.
#include <optional>
#include <string>
#include <string_view>

namespace Brasswick::NumberText {

// Grouped by thousands with commas; negative numbers keep their sign.
std::string Grouped(long long value);
// The integer in `text`, commas allowed between digits; none when it holds anything else.
std::optional<long long> Parse(std::string_view text);

}  // namespace Brasswick::NumberText
