/*
 * Decodes UTF-8 one codepoint per call, moving the caller's index past what it consumed and
 * returning U+FFFD for malformed input. Every call advances at least one byte, so a loop over the
 * text ends. The index must be below text.size() on entry.
 */
#include "engine/render/utf8.h"

namespace engine {

uint32_t NextCodepoint(std::string_view text, size_t& i) {
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    uint32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + static_cast<size_t>(extra) >= text.size()) {  // cut short
        i = text.size();
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            // Resume at the offending byte, which may begin a character of its own.
            i += static_cast<size_t>(k);
            return kReplacement;
        }
        // E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    // Overlong forms and surrogates are not text.
    static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is replaced.
    if (c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return kReplacement;
    return c;
}

}  // namespace engine
