// Interface pictures drawn at start-up from distance functions: white or light shapes with a darker
// outline, so an Image colour tints the body and leaves the outline a darker shade of the same hue.
#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/ui/sprite.h"

namespace engine {
namespace {

using Sdf = std::function<float(glm::vec2)>;  // signed distance in pixels, negative inside

// Measures to a box shrunk by `radius`, then takes `radius` off again, which rounds the corners;
// `radius` must not exceed the smaller half size. With half 63 and radius 36, the centre gives q =
// -27, so -27 - 36 = -63, and the middle of an edge gives 36 - 36 = 0.
float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
    const glm::vec2 pa = p - a, ba = b - a;
    // The clamp keeps the nearest point between the ends, so strokes get round caps. `a` and `b`
    // must differ, or this divides by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}
// Convex polygon, points in either winding.
float Convex(glm::vec2 p, const std::vector<glm::vec2>& pts) {
    // Tracks two distances: the largest signed distance to the edge lines, right inside, and the
    // nearest edge segment, right outside, where the lines alone would fall short past a corner.
    float inside = -1e9f, outside = 1e9f;
    bool in = true;
    glm::vec2 centroid{0.0f};
    for (const auto& q : pts) centroid += q / static_cast<float>(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        const glm::vec2 e = b - a;
        glm::vec2 n = glm::normalize(glm::vec2(e.y, -e.x));
        // The centroid lies inside a convex shape, so a normal pointing towards it is flipped;
        // that is why the winding does not matter.
        if (glm::dot(centroid - a, n) > 0) n = -n;  // outward
        const float side = glm::dot(p - a, n);
        inside = std::max(inside, side);
        if (side > 0) in = false;
        outside = std::min(outside, Segment(p, a, b, 0.0f));
    }
    return in ? inside : outside;
}

// Turns distance into coverage over a one-pixel ramp: -0.5 gives 1, 0 gives 0.5, 0.5 gives 0.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

struct Style {
    glm::vec4 fill{1, 1, 1, 1};
    glm::vec4 outline{0.55f, 0.55f, 0.55f, 1};
    // Measured inward from the edge, so it never enlarges the shape; 0 means no outline.
    float outlineWidth = 0;
    // Optional shading of the body by height (0 top .. 1 bottom).
    std::function<glm::vec4(glm::vec2 uv, glm::vec4 base)> shade;
};

std::vector<uint8_t> Paint(int w, int h, const Sdf& sdf, const Style& st) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres, with y growing downwards to match the sprite's top-first
            // rows.
            const glm::vec2 p{x + 0.5f, y + 0.5f};
            const float d = sdf(p);
            glm::vec4 body = st.fill;
            if (st.shade) body = st.shade(p / glm::vec2(w, h), body);
            // Shifting the distance by the outline width moves the ramp inside the shape: at width
            // 6 the body is half mixed in at d = -6 and complete from -6.5.
            const float inner = st.outlineWidth > 0 ? Cover(d + st.outlineWidth) : 1.0f;
            glm::vec4 c = glm::mix(st.outline, body, inner);
            // Only alpha takes the edge coverage; the colour is not multiplied by it.
            c.a *= Cover(d);
            uint8_t* o = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            // Clamped first because converting an out-of-range float to a byte is undefined;
            // adding 0.5 rounds, so 0.5 becomes 128.
            for (int i = 0; i < 4; ++i) o[i] = static_cast<uint8_t>(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    return px;
}

void Add(const char* path, int w, int h, const Sdf& sdf, const Style& st, glm::vec4 border = {}) {
    Sprites::Register(path, w, h, Paint(w, h, sdf, st), border);
}

// Layers `top` over `bottom` (both RGBA8 of the same size).
void Over(std::vector<uint8_t>& bottom, const std::vector<uint8_t>& top) {
    // Colours mix by the top's alpha alone, and the bottom's alpha fills what the top leaves
    // uncovered.
    for (size_t i = 0; i < bottom.size(); i += 4) {
        const float a = top[i + 3] / 255.0f;
        for (int k = 0; k < 3; ++k) bottom[i + k] = static_cast<uint8_t>(top[i + k] * a + bottom[i + k] * (1 - a) + 0.5f);
        bottom[i + 3] = static_cast<uint8_t>(std::min(255.0f, top[i + 3] + bottom[i + 3] * (1 - a)));
    }
}
}  // namespace

void RegisterBuiltinUiSprites() {
    const glm::vec4 dark{0.5f, 0.5f, 0.5f, 1};

    // A panel: a soft top-to-bottom light on the body, 6 px darker outline, 36 px corners.
    Style panel;
    panel.outline = dark;
    panel.outlineWidth = 6;
    panel.shade = [](glm::vec2 uv, glm::vec4 c) { return glm::vec4(glm::vec3(c) * (1.0f - 0.1f * uv.y), c.a); };
    // The box spans 1..127, leaving a pixel for the soft edge. Corners end at 1 + 36 = 37, inside
    // the 44 px border, so nine-slice stretching leaves them intact.
    Add("Sprites/UI/Panel", 128, 128, [](glm::vec2 p) { return RoundedBox(p, {64, 64}, {63, 63}, 36); }, panel, {44, 44, 44, 44});
    Style flat;
    flat.outline = dark;
    flat.outlineWidth = 5;
    Add("Sprites/UI/PanelFlat", 128, 128, [](glm::vec2 p) { return RoundedBox(p, {64, 64}, {63, 63}, 28); }, flat, {40, 40, 40, 40});

    // A button: a glossy upper half, a darker lip along the bottom edge that reads as depth.
    {
        const int w = 128, h = 144;
        Style lip;
        lip.fill = {0.62f, 0.62f, 0.62f, 1};
        lip.outline = {0.38f, 0.38f, 0.38f, 1};
        lip.outlineWidth = 5;
        // The lip spans y 9..143 and the face painted over it 1..127, so 16 px of lip show below.
        auto px = Paint(w, h, [](glm::vec2 p) { return RoundedBox(p, {64, 76}, {63, 67}, 34); }, lip);
        Style face;
        face.outline = {0.42f, 0.42f, 0.42f, 1};
        face.outlineWidth = 5;
        face.shade = [](glm::vec2 uv, glm::vec4 c) {
            // uv covers the whole 144 px picture, not just the face: 0.42 * 144 = 60.48, so rows
            // 0..59 stay bright.
            const float gloss = uv.y < 0.42f ? 1.0f : 0.9f;
            return glm::vec4(glm::vec3(c) * gloss, c.a);
        };
        Over(px, Paint(w, h, [](glm::vec2 p) { return RoundedBox(p, {64, 64}, {63, 63}, 34); }, face));
        // The bottom border is larger because the face's lower corners start at y = 127 - 34 = 93,
        // 51 px above the picture's end.
        Sprites::Register("Sprites/UI/Button", w, h, std::move(px), {44, 56, 44, 44});
    }

    Style plain;
    Add("Sprites/UI/Circle", 128, 128, [](glm::vec2 p) { return Circle(p, {64, 64}, 63); }, plain);
    // The absolute distance to a circle of radius 57, less 6, leaves a band between radii 51 and
    // 63.
    Add("Sprites/UI/Ring", 128, 128, [](glm::vec2 p) { return std::abs(Circle(p, {64, 64}, 57)) - 6; }, plain);
    Sprites::Register("Sprites/UI/Shade", 4, 4, std::vector<uint8_t>(64, 255));
    {
        std::vector<uint8_t> glow(64 * 64 * 4);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float d = glm::length(glm::vec2(x + 0.5f, y + 0.5f) - glm::vec2(32)) / 32.0f;
                const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
                uint8_t* o = &glow[static_cast<size_t>(y * 64 + x) * 4];
                o[0] = o[1] = o[2] = 255;
                // Squaring softens the fade: halfway out, a = 0.5 gives alpha 63. The colour stays
                // white throughout.
                o[3] = static_cast<uint8_t>(a * a * 255.0f);
            }
        Sprites::Register("Sprites/UI/Glow", 64, 64, std::move(glow));
    }

    // Icons: white with a dark edge so they read on any button colour.
    Style icon;
    icon.outline = {0.15f, 0.15f, 0.15f, 0.9f};
    icon.outlineWidth = 5;
    // Subtracting 3 grows the triangle by 3 px and rounds its tips.
    Add("Sprites/UI/IconPlay", 64, 64, [](glm::vec2 p) { return Convex(p, {{18, 10}, {18, 54}, {54, 32}}) - 3; }, icon);
    // The minimum of two distances is their union, so one outline runs round the whole cross
    // instead of crossing it where the strokes meet.
    Add("Sprites/UI/IconClose", 64, 64,
        [](glm::vec2 p) { return std::min(Segment(p, {16, 16}, {48, 48}, 7), Segment(p, {48, 16}, {16, 48}, 7)); }, icon);
    Add("Sprites/UI/IconCheck", 64, 64,
        [](glm::vec2 p) { return std::min(Segment(p, {12, 34}, {26, 48}, 6), Segment(p, {26, 48}, {52, 18}, 6)); }, icon);
    {
        Style coin;
        coin.fill = {1.0f, 0.80f, 0.15f, 1};
        coin.outline = {0.62f, 0.40f, 0.02f, 1};
        coin.outlineWidth = 5;
        auto px = Paint(64, 64, [](glm::vec2 p) { return Circle(p, {32, 32}, 30); }, coin);
        Style inner;
        inner.fill = {1.0f, 0.90f, 0.45f, 1};
        inner.outline = {0.80f, 0.55f, 0.05f, 1};
        inner.outlineWidth = 3;
        // The inner disc hides everything within radius 18, leaving the outer fill visible as a
        // ring from 18 to about 25.
        Over(px, Paint(64, 64, [](glm::vec2 p) { return Circle(p, {32, 32}, 18); }, inner));
        Sprites::Register("Sprites/UI/IconCoin", 64, 64, std::move(px));
    }
    {
        Style gem;
        gem.fill = {0.35f, 0.92f, 1.0f, 1};
        gem.outline = {0.05f, 0.45f, 0.65f, 1};
        gem.outlineWidth = 5;
        // The light facet ends at 0.38 * 64 = 24.32, level with the gem's widest points at y = 24.
        // It replaces the body colour only, so the outline is kept.
        gem.shade = [](glm::vec2 uv, glm::vec4 c) { return uv.y < 0.38f ? glm::vec4(0.75f, 0.98f, 1, 1) : c; };
        Add("Sprites/UI/IconDiamond", 64, 64, [](glm::vec2 p) { return Convex(p, {{32, 58}, {60, 24}, {48, 8}, {16, 8}, {4, 24}}); }, gem);
    }

    // The floating stick: a translucent base with a rim, and a solid knob.
    {
        Style base;
        base.fill = {1, 1, 1, 0.22f};
        // Alpha is mixed along with colour, so the rim is nearly solid while the middle stays at
        // 0.22.
        base.outline = {1, 1, 1, 0.85f};
        base.outlineWidth = 8;
        Add("Sprites/UI/JoystickBase", 256, 256, [](glm::vec2 p) { return Circle(p, {128, 128}, 124); }, base);
        Style knob;
        knob.outline = {0.55f, 0.55f, 0.6f, 1};
        knob.outlineWidth = 6;
        knob.shade = [](glm::vec2 uv, glm::vec4 c) { return glm::vec4(glm::vec3(c) * (1.0f - 0.15f * uv.y), c.a); };
        Add("Sprites/UI/JoystickHandle", 128, 128, [](glm::vec2 p) { return Circle(p, {64, 64}, 60); }, knob);
    }
}

}  // namespace engine
