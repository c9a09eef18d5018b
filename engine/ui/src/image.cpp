/*
 * Turns an image component into coloured, textured geometry for a MeshBuilder. BuildMesh fetches
 * the sprite and material through caches keyed by path, works out the final colour and target
 * rectangle, then branches on the image type. The shapes go through Emit, which carries the
 * transform, colour and grey amount: rectangles become quads, and a partial radial fill becomes a
 * fan of triangles. Positions are worked out in the rectangle's own space with y up, and are
 * transformed only as they are handed to the builder.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "affine.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "mesh_builder.h"

namespace engine {
using namespace ui_detail;

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

// The path is a plain field that can be assigned at any time, so a change is noticed here on the
// next call. The remembered path is updated before loading, so a null result is kept too and not
// tried again until the path changes.
std::shared_ptr<const Sprite> Image::spriteData() {
    if (sprite != loadedPath_) {
        loadedPath_ = sprite;
        sprite_ = sprite.empty() ? nullptr : Sprites::Load(sprite);
    }
    return sprite_;
}

// Collapsing the anchors to one point makes sizeDelta the whole size; with stretched anchors it
// would not be. One sprite pixel becomes one unit, and pixelsPerUnit plays no part.
void Image::SetNativeSize() {
    auto s = spriteData();
    RectTransform* r = rectTransform();
    if (!s || !r) return;
    r->anchorMax = r->anchorMin;
    r->sizeDelta = {static_cast<float>(s->width), static_cast<float>(s->height)};
}

std::shared_ptr<const UiMaterial> Image::materialInstance() {
    if (material != loadedMaterialPath_) {
        loadedMaterialPath_ = material;
        material_ = material.empty() ? nullptr : UiMaterial::Load(material);
    }
    return material_;
}

// Both path fields are set from the instance, so the next materialInstance() sees no change and
// keeps this object instead of loading another by path. Null empties both.
void Image::SetMaterial(std::shared_ptr<const UiMaterial> m) {
    material_ = std::move(m);
    material = material_ ? material_->path() : std::string();
    loadedMaterialPath_ = material;
}

namespace {
struct Emit {
    MeshBuilder& out;
    const glm::mat3& m;
    UiColor color;
    float grey;
    // A rectangle of canvas-local positions with texture fractions (y up on both).
    void Rect(glm::vec2 p0, glm::vec2 p1, glm::vec2 t0, glm::vec2 t1) {
        // Slices with a zero border and fills of no width end here, so callers need not test for
        // them.
        if (p1.x - p0.x <= 0 || p1.y - p0.y <= 0) return;
        const glm::vec2 p[4] = {Apply(m, p0), Apply(m, {p1.x, p0.y}), Apply(m, p1), Apply(m, {p0.x, p1.y})};
        // Pixel rows run top-down, so texture v is flipped.
        const glm::vec2 uv[4] = {{t0.x, 1 - t0.y}, {t1.x, 1 - t0.y}, {t1.x, 1 - t1.y}, {t0.x, 1 - t1.y}};
        out.Quad(p, uv, color, grey);
    }
};

// The point where a ray from the centre at `angle` leaves the rectangle.
glm::vec2 EdgePoint(const UiRect& r, float angle) {
    const glm::vec2 c = r.center(), half = r.size() * 0.5f;
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    // Steps along the ray until the nearer side stops it. With half size (50, 20) at 45 degrees, x
    // allows 70.7 and y 28.3, so the point is (20, 20) from the centre. An axis the ray barely
    // moves along is skipped to avoid dividing by almost zero.
    float t = 1e30f;
    if (std::abs(d.x) > 1e-6f) t = std::min(t, half.x / std::abs(d.x));
    if (std::abs(d.y) > 1e-6f) t = std::min(t, half.y / std::abs(d.y));
    return c + d * t;
}

// Draws a fan around the centre, with stops measured as positive angles from the start in the
// direction of the sweep. A square filled a quarter clockwise from the bottom starts at -90
// degrees, meets the lower left corner after 45 and ends after 90, which gives two triangles.
// Clockwise fans have the opposite winding.
void RadialFill(Emit& e, const UiRect& r, int origin, float amount, bool clockwise) {
    constexpr float kPi = glm::pi<float>();
    const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    const float start = starts[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
    // Corner angles inside the sweep keep the polygon on the rectangle's edge.
    // At most: the start, four corners and the end (fixed storage: images draw every frame).
    std::array<float, 6> stops{};
    size_t count = 1;
    const glm::vec2 half = r.size() * 0.5f;
    const float cornerAngles[4] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x), std::atan2(-half.y, -half.x),
                                   std::atan2(-half.y, half.x)};
    for (float a : cornerAngles) {
        float rel = (a - start) * (clockwise ? -1.0f : 1.0f);
        // Adding two full turns keeps the value positive, since fmod would otherwise keep a
        // negative sign.
        rel = std::fmod(rel + 4 * kPi, 2 * kPi);
        if (rel > 0 && rel < std::abs(sweep)) stops[count++] = rel;
    }
    stops[count++] = std::abs(sweep);
    for (size_t i = 1; i < count; ++i)  // a few values: insertion sort
        for (size_t j = i; j > 0 && stops[j - 1] > stops[j]; --j) std::swap(stops[j - 1], stops[j]);
    const glm::vec2 c = r.center();
    auto uvOf = [&](glm::vec2 p) {
        const glm::vec2 f = (p - r.min) / r.size();
        return glm::vec2(f.x, 1 - f.y);
    };
    for (size_t i = 0; i + 1 < count; ++i) {
        const float a0 = start + stops[i] * (clockwise ? -1.0f : 1.0f);
        const float a1 = start + stops[i + 1] * (clockwise ? -1.0f : 1.0f);
        const glm::vec2 q0 = EdgePoint(r, a0), q1 = EdgePoint(r, a1);
        const glm::vec2 p[3] = {Apply(e.m, c), Apply(e.m, q0), Apply(e.m, q1)};
        const glm::vec2 uv[3] = {uvOf(c), uvOf(q0), uvOf(q1)};
        e.out.Triangle(p, uv, e.color, e.grey);
    }
}
}  // namespace

void Image::BuildMesh(MeshBuilder& out, const ResolvedRect& where, float alpha) {
    const auto s = spriteData();
    UiColor c = color * tint_;
    c.a *= alpha;
    if (c.a <= 0) return;
    const auto mat = materialInstance();
    Emit e{out, where.toCanvas, c, mat ? mat->greyAmount() : 0.0f};
    // The texture reference is a bare pointer, so the builder is also given the shared pointer to
    // hold. Without a sprite the shape is still drawn, with a null texture.
    out.SetTexture(TextureRef{s.get(), nullptr});
    if (s) out.Hold(s);
    UiRect r = where.rect;
    // Shrinks one side and centres the result: a square sprite in a 200 x 100 rectangle gets 100 x
    // 100, with 50 free on the left and right.
    if (preserveAspect && s && s->width > 0 && s->height > 0 && type != ImageType::Sliced) {
        const float aspect = static_cast<float>(s->width) / static_cast<float>(s->height);
        const glm::vec2 size = r.size();
        glm::vec2 fit = size;
        if (size.x / std::max(size.y, 1e-6f) > aspect)
            fit.x = size.y * aspect;
        else
            fit.y = size.x / aspect;
        const glm::vec2 c0 = r.center() - fit * 0.5f;
        r = {c0, c0 + fit};
    }
    if (type == ImageType::Sliced && s) {
        // An all-zero border on the component means the sprite's own border is used. The pixel
        // widths then become texture fractions in tex and canvas units in d.
        glm::vec4 b = border == glm::vec4(0.0f) ? s->border : border;  // l, b, r, t in pixels
        const glm::vec4 tex = b / glm::vec4(s->width, s->height, s->width, s->height);
        glm::vec4 d = b / std::max(pixelsPerUnit, 1e-3f);
        // Corners larger than the rectangle shrink together.
        const glm::vec2 size = r.size();
        // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving nothing for the
        // middle column. The texture fractions stay as they were, so corners are squeezed, not
        // cropped.
        const float kx = d.x + d.z > size.x ? size.x / (d.x + d.z) : 1.0f;
        const float ky = d.y + d.w > size.y ? size.y / (d.y + d.w) : 1.0f;
        d *= glm::vec4(kx, ky, kx, ky);
        const float xs[4] = {r.min.x, r.min.x + d.x, r.max.x - d.z, r.max.x};
        const float ys[4] = {r.min.y, r.min.y + d.y, r.max.y - d.w, r.max.y};
        const float us[4] = {0, tex.x, 1 - tex.z, 1};
        const float vs[4] = {0, tex.y, 1 - tex.w, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) e.Rect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]});
        return;
    }
    if (type == ImageType::Filled) {
        const float f = std::clamp(fillAmount, 0.0f, 1.0f);
        if (f <= 0) return;
        if (fillMethod == FillMethod::Radial360) {
            if (f >= 1) {
                e.Rect(r.min, r.max, {0, 0}, {1, 1});
            } else {
                RadialFill(e, r, fillOrigin, f, fillClockwise);
            }
            return;
        }
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 p0 = r.min, p1 = r.max, t0{0, 0}, t1{1, 1};
        const float len = r.size()[axis];
        // Origin 0 fills from the left or bottom, and other values from the right or top. Position
        // and texture are cut by the same fraction, so the picture is revealed, not squashed: 0.25
        // of a 200 wide image from the right keeps the last 50 units and texture from 0.75 to 1.
        if (fillOrigin == 0) {
            p1[axis] = r.min[axis] + len * f;
            t1[axis] = f;
        } else {
            p0[axis] = r.max[axis] - len * f;
            t0[axis] = 1 - f;
        }
        e.Rect(p0, p1, t0, t1);
        return;
    }
    e.Rect(r.min, r.max, {0, 0}, {1, 1});
}

}  // namespace engine
