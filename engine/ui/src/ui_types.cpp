/*
 * Converts interface colours and enum values to and from JSON. Colours are read from hex strings
 * or number arrays and written as hex; enums are read by name or index and written by name.
 * Readers report bad input through the context and leave the target unchanged.
 */
#include "engine/ui/ui_types.h"

#include <algorithm>
#include <cstdio>

#include "engine/json/json.h"

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// Takes 3, 6 or 8 hex digits after the '#'; alpha is 1 unless eight are given.
bool UiColor::Parse(std::string_view t, UiColor& out) {
    if (t.empty() || t[0] != '#') return false;
    t.remove_prefix(1);
    // Checking every digit first means the arithmetic below never meets a -1.
    for (char c : t)
        if (HexDigit(c) < 0) return false;
    auto byte = [&](size_t i) { return (HexDigit(t[i]) * 16 + HexDigit(t[i + 1])) / 255.0f; };
    if (t.size() == 3) {
        // Dividing by 15 equals doubling the digit: 8 gives 8/15, the same as 0x88, 136/255.
        out = {HexDigit(t[0]) / 15.0f, HexDigit(t[1]) / 15.0f, HexDigit(t[2]) / 15.0f, 1.0f};
        return true;
    }
    if (t.size() != 6 && t.size() != 8) return false;
    out = {byte(0), byte(2), byte(4), t.size() == 8 ? byte(6) : 1.0f};
    return true;
}

std::string UiColor::ToHex() const {
    // Adding 0.5 rounds to nearest: 0.5 becomes 128, written as 80. Values outside 0 to 1 are
    // clamped.
    auto byteOf = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char s[16];
    std::snprintf(s, sizeof s, "#%02X%02X%02X%02X", byteOf(r), byteOf(g), byteOf(this->b), byteOf(a));
    return s;
}

void JsonRead(const Json& j, UiColor& c, JsonReadContext& ctx) {
    if (j.is_string()) {
        if (!UiColor::Parse(j.get_ref<const std::string&>(), c)) ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        return;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Gathered here first, so a bad element leaves the colour untouched; with three numbers
        // alpha stays 1.
        float v[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) {
                ctx.Error("expected numbers in a colour");
                return;
            }
            v[i] = j[i].get<float>();
        }
        c = {v[0], v[1], v[2], v[3]};
        return;
    }
    ctx.Error("expected a colour \"#RRGGBB\" or [r, g, b, a]");
}

// Keeps eight bits per channel, so 0.5 reads back as 128/255, about 0.502.
void JsonWrite(Json& j, const UiColor& c, JsonWriteContext&) { j = c.ToHex(); }

bool ReadUiEnumIndex(const Json& j, std::span<const char* const> names, std::size_t& index, JsonReadContext& ctx) {
    // An index outside the names falls through to the error below, like an unknown name.
    if (j.is_number_integer()) {
        const auto v = j.get<int64_t>();
        if (v >= 0 && static_cast<size_t>(v) < names.size()) {
            index = static_cast<size_t>(v);
            return true;
        }
    } else if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        for (size_t i = 0; i < names.size(); ++i)
            if (s == names[i]) {
                index = i;
                return true;
            }
    }
    std::string expected = "expected one of";
    for (const char* n : names) expected += std::string(" ") + n;
    ctx.Error(expected);
    return false;
}

void WriteUiEnumName(Json& j, const char* name) { j = name; }

}  // namespace engine
