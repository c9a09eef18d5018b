#pragma once
// Colours in documents: [r, g, b] or [r, g, b, a] in 0..1, {"r", "g", "b", "a"}, or "#rrggbb[aa]".
#include <glm/vec4.hpp>

#include "engine/core/json_fwd.h"
#include "engine/json/context.h"

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color(glm::vec4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    glm::vec4 vec4() const { return {r, g, b, a}; }
    friend bool operator==(const Color&, const Color&) = default;

    static Color FromHex(unsigned rgb, float alpha = 1);
};

void JsonRead(const Json& j, Color& c, JsonReadContext& ctx);
void JsonWrite(Json& j, const Color& c, JsonWriteContext& ctx);

}  // namespace engine
