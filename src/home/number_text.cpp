/*
 * Writes integers with comma grouping and reads such text back. What Grouped writes, Parse returns
 * unchanged, except for the smallest long long, whose magnitude is one above the limit Parse
 * accepts.
 */
#include "home/number_text.h"

#include <cctype>
#include <limits>

namespace Brasswick::NumberText {

std::string Grouped(long long value) {
    const bool negative = value < 0;
    // Through unsigned so the smallest long long has a magnitude too.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                            : static_cast<unsigned long long>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) out.push_back('-');
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for 12500 that is at i =
        // 2 with three left, giving "12,500". The test on i keeps "500" from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::optional<long long> Parse(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t end = text.size();
    while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool negative = false;
    if (i < end && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // Blank text and a lone sign end here.
    if (i >= end) return std::nullopt;
    unsigned long long value = 0;
    const unsigned long long limit = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    bool lastWasDigit = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c == ',') {
            // A comma must follow a digit, which refuses ",5" and "1,,2". Group sizes are not
            // checked, so "1,2" reads as 12.
            if (!lastWasDigit) return std::nullopt;
            lastWasDigit = false;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + static_cast<unsigned long long>(c - '0');
        if (value > limit) return std::nullopt;
        lastWasDigit = true;
    }
    // Refuses a trailing comma, as in "12,".
    if (!lastWasDigit) return std::nullopt;
    const long long v = static_cast<long long>(value);
    return negative ? -v : v;
}

}  // namespace Brasswick::NumberText
