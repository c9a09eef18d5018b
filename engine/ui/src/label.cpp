#include "engine/ui/label.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "font.h"
#include "mesh_builder.h"
#include "text_layout.h"
#include "affine.h"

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

const TextLayout& Label::LayoutFor(float width, bool wrapping) {
    TextStyle style{font, fontSize, richText, wrapping, lineSpacing, width};
    const bool same = cache_ && cache_->text == text_ && cache_->style.font == style.font && cache_->style.size == style.size &&
                      cache_->style.richText == style.richText && cache_->style.wrap == style.wrap &&
                      cache_->style.lineSpacing == style.lineSpacing && (!wrapping || cache_->style.width == width);
    if (!same) cache_ = std::make_unique<TextLayout>(LayoutText(text_, style));
    return *cache_;
}

float Label::preferredWidth() { return LayoutFor(0, false).width; }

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

    auto pass = [&](glm::vec2 offset, const UiColor* over) {
        for (const PlacedGlyph& g : layout.glyphs) {
            if (g.whitespace || !g.font) continue;
            const BakedGlyph& b = g.font->Bake(g.glyph, g.size * out.pixelScale);
            if (b.empty) continue;
            out.SetTexture(TextureRef{nullptr, &g.font->atlas()});
            const float k = g.size / b.bakedSize;
            const float left = r.min.x + (r.width() - layout.lines[static_cast<size_t>(g.line)].width) * ax + g.x + offset.x;
            const float baseline = top - g.baseline + offset.y;
            const glm::vec2 p0{left + b.x0 * k, baseline - b.y1 * k}, p1{left + b.x1 * k, baseline - b.y0 * k};
            const glm::vec2 p[4] = {Apply(where.toCanvas, p0), Apply(where.toCanvas, {p1.x, p0.y}), Apply(where.toCanvas, p1),
                                    Apply(where.toCanvas, {p0.x, p1.y})};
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
