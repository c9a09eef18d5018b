#pragma once
// Small value types of the interface: colours, rectangles, paddings, and enum names for documents.
#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/json/context.h"

namespace engine {

// Linear 0..1 RGBA. Documents write "#RRGGBB" or "#RRGGBBAA", or [r, g, b, a].
struct UiColor {
    float r = 1, g = 1, b = 1, a = 1;
    static UiColor Hex(uint32_t rgba) {
        return {((rgba >> 24) & 255) / 255.0f, ((rgba >> 16) & 255) / 255.0f, ((rgba >> 8) & 255) / 255.0f, (rgba & 255) / 255.0f};
    }
    static bool Parse(std::string_view text, UiColor& out);  // "#RGB", "#RRGGBB", "#RRGGBBAA"
    std::string ToHex() const;
    UiColor operator*(const UiColor& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    UiColor WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend bool operator==(const UiColor&, const UiColor&) = default;
};
void JsonRead(const Json& j, UiColor& c, JsonReadContext& ctx);
void JsonWrite(Json& j, const UiColor& c, JsonWriteContext& ctx);

// An axis-aligned rectangle, y up.
struct UiRect {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct UiPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
    template <class F>
    void Fields(F& f) {
        f("left", left);
        f("right", right);
        f("top", top);
        f("bottom", bottom);
    }
};

// Where content sits inside a rectangle.
enum class UiAlignment : uint8_t { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// 0, 0.5 or 1 along x (left to right) and y (top to bottom).
inline float AlignmentX(UiAlignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
inline float AlignmentFromTop(UiAlignment a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// Enums read and write by name in documents: give an enum a specialisation of UiEnumNames.
template <class E>
struct UiEnumNames;

template <class E>
concept UiNamedEnum = requires { UiEnumNames<E>::names; };

// Out of line (ui_types.cpp), so that headers naming enums need no JSON library. Reading gives
// false, and reports what was expected, for anything but a listed name or its index.
bool ReadUiEnumIndex(const Json& j, std::span<const char* const> names, std::size_t& index, JsonReadContext& ctx);
void WriteUiEnumName(Json& j, const char* name);

template <UiNamedEnum E>
void JsonRead(const Json& j, E& e, JsonReadContext& ctx) {
    std::size_t index = 0;
    if (ReadUiEnumIndex(j, UiEnumNames<E>::names, index, ctx)) e = static_cast<E>(index);
}
template <UiNamedEnum E>
void JsonWrite(Json& j, const E& e, JsonWriteContext&) {
    WriteUiEnumName(j, UiEnumNames<E>::names[static_cast<size_t>(e)]);
}

template <>
struct UiEnumNames<UiAlignment> {
    static constexpr std::array names{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                      "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
};

}  // namespace engine
