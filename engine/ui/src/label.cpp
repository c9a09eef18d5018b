#include "engine/ui/label.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/font.h"
#include "mesh_builder.h"
#include "text_layout.h"
#include "affine.h"
#include <glm/common.hpp>

namespace engine {
using namespace ui_detail;

Label::Label() { raycastTarget = false; }
Label::~Label() = default;

namespace {
void MarkLayout(Label& l) {
    if (RectTransform* r = l.rectTransform()) LayoutRebuilder::MarkDirty(*r);
}
}  // namespace

void Label::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    MarkLayout(*this);
}
void Label::OnEnable() { MarkLayout(*this); }
void Label::OnDisable() { MarkLayout(*this); }

const TextLayout& Label::LayoutFor(float width, bool wrapping, std::unique_ptr<TextLayout>& cache) {
    // Compared field by field: a TextStyle made just to compare would copy the font path (an
    // allocation per label per frame).
    const bool same = cache && cache->text == text_ && cache->style.font == font && cache->style.size == fontSize &&
                      cache->style.richText == richText && cache->style.wrap == wrapping &&
                      cache->style.lineSpacing == lineSpacing && (!wrapping || cache->style.width == width);
    if (!same) cache = std::make_unique<TextLayout>(LayoutText(text_, TextStyle{font, fontSize, richText, wrapping, lineSpacing, width}));
    return *cache;
}
const TextLayout& Label::LayoutFor(float width, bool wrapping) { return LayoutFor(width, wrapping, cache_); }

// Measuring on one line has a cache of its own, so a layout pass does not throw away the
// wrapped layout that drawing uses every frame.
float Label::preferredWidth() { return LayoutFor(0, false, measureCache_).width; }

float Label::PreferredHeightFor(float width) { return LayoutFor(width, wrap).height; }

float Label::preferredHeight() {
    RectTransform* r = rectTransform();
    return PreferredHeightFor(r ? r->rect().width() : 0.0f);
}

int Label::lineCount() {
    RectTransform* r = rectTransform();
    return static_cast<int>(LayoutFor(r ? r->rect().width() : 0.0f, wrap).lines.size());
}

void Label::BuildMesh(MeshBuilder& out, const ResolvedRect& where, float alpha) {
    if (text_.empty()) return;
    const UiRect r = where.rect;
    const TextLayout& layout = LayoutFor(r.width(), wrap);
    if (layout.glyphs.empty()) return;
    const float ax = AlignmentX(alignment), ay = AlignmentFromTop(alignment);
    const float top = r.max.y - (r.height() - layout.height) * ay;
    UiColor base = color * tint_;
    base.a *= alpha;
    if (base.a <= 0) return;

    // Glyph bitmaps are baked at the pixel size they cover on screen and drawn texel for pixel;
    // on a rectangle that is neither turned nor scaled each pen position also lands on a whole
    // pixel, which keeps small text sharp.
    const float pixelScale = out.pixelScale > 0 ? out.pixelScale : 1.0f;
    const float k = 1.0f / pixelScale;
    const glm::mat3& m = where.toCanvas;
    const bool upright = m[0][0] == 1.0f && m[0][1] == 0.0f && m[1][0] == 0.0f && m[1][1] == 1.0f;
    const glm::vec2 origin{m[2][0], m[2][1]};
    auto snap = [&](glm::vec2 pen) {
        if (!upright) return pen;
        return glm::round((origin + pen) * pixelScale) / pixelScale - origin;
    };
    auto pass = [&](glm::vec2 offset, const UiColor* over) {
        for (const PlacedGlyph& g : layout.glyphs) {
            if (g.whitespace || !g.font) continue;
            const BakedGlyph& b = g.font->Bake(g.glyph, g.size * pixelScale);
            if (b.empty) continue;
            out.SetTexture(TextureRef{nullptr, &g.font->atlas()});
            const float left = r.min.x + (r.width() - layout.lines[static_cast<size_t>(g.line)].width) * ax + g.x + offset.x;
            const glm::vec2 pen = snap({left, top - g.baseline + offset.y});
            const glm::vec2 p0{pen.x + b.x0 * k, pen.y - b.y1 * k}, p1{pen.x + b.x1 * k, pen.y - b.y0 * k};
            const glm::vec2 p[4] = {Apply(m, p0), Apply(m, {p1.x, p0.y}), Apply(m, p1), Apply(m, {p0.x, p1.y})};
            const glm::vec2 uv[4] = {{b.u0, b.v1}, {b.u1, b.v1}, {b.u1, b.v0}, {b.u0, b.v0}};
            UiColor c;
            if (over) {
                c = *over;
                c.a *= base.a;
            } else {
                c = g.colored ? g.color * tint_ : base;
                c.a = (g.colored ? g.color.a : color.a) * tint_.a * alpha;
            }
            out.Quad(p, uv, c, 0.0f);
        }
    };
    if (effect == TextEffect::Shadow) pass(effectDistance, &effectColor);
    if (effect == TextEffect::Outline) {
        const glm::vec2 d = glm::abs(effectDistance);
        for (glm::vec2 o : {glm::vec2{d.x, d.y}, {-d.x, d.y}, {d.x, -d.y}, {-d.x, -d.y}, {d.x, 0}, {-d.x, 0}, {0, d.y}, {0, -d.y}})
            pass(o, &effectColor);
    }
    pass({0, 0}, nullptr);
}

}  // namespace engine
