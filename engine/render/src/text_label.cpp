#include "engine/render/text_label.h"

#include <algorithm>

#include "builtin_assets.h"
#include "drawables.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "label_font.h"

namespace engine {
namespace {
std::vector<TextLabel*>& labels() {
    static std::vector<TextLabel*> list;
    return list;
}

void AddGlyphs(DrawQueue& queue, const LabelFont& font, const TextLabel& label, glm::vec3 origin, glm::vec3 right,
               glm::vec3 up, glm::vec3 forward, glm::vec4 color, float depth) {
    const float size = label.size;
    float width = 0;
    for (char c : label.text) width += font.Advance(c);
    // Centred on the object, the caps' middle at its height.
    float pen = -width * 0.5f;
    for (char c : label.text) {
        GlyphQuad g;
        if (!font.Glyph(c, g)) font.Glyph('?', g);
        const glm::vec2 lo = g.min, hi = g.max;
        if (hi.x > lo.x && hi.y > lo.y) {
            const glm::vec2 centre = (lo + hi) * 0.5f + glm::vec2(pen, -0.5f);
            const glm::vec2 extent = hi - lo;
            DrawItem item;
            item.mesh = builtin::Quad();
            item.texture = font.atlas();
            item.shading = Shading::Unlit;
            item.pass = RenderPass::Transparent;
            item.viewDepth = depth;
            item.instance.model = glm::mat4(glm::vec4(right * (extent.x * size), 0),
                                            glm::vec4(up * (extent.y * size), 0), glm::vec4(forward, 0),
                                            glm::vec4(origin + (right * centre.x + up * centre.y) * size, 1));
            item.instance.color = color;
            item.instance.uvRect = g.uvRect;
            queue.Add(std::move(item));
        }
        pen += g.advance;
    }
}
}  // namespace

const std::vector<TextLabel*>& TextLabel::all() { return labels(); }

void TextLabel::OnEnable() {
    if (std::find(labels().begin(), labels().end(), this) == labels().end()) labels().push_back(this);
}
void TextLabel::OnDisable() { std::erase(labels(), this); }
TextLabel::~TextLabel() { std::erase(labels(), this); }

void SubmitLabels(DrawQueue& queue, const Camera& camera) {
    bool any = false;
    for (TextLabel* l : labels()) any = any || (l->alive() && l->isActiveAndEnabled() && !l->text.empty());
    if (!any) return;
    const LabelFont* font = LabelFont::Get();
    if (!font) return;
    const Transform& eye = camera.transform();
    const glm::vec3 right = eye.right(), up = eye.up(), forward = eye.forward();
    for (TextLabel* l : labels()) {
        if (!l->alive() || !l->isActiveAndEnabled() || l->text.empty()) continue;
        const glm::vec3 origin = l->transform().position();
        const float depth = glm::dot(origin - eye.position(), forward);
        if (l->shadow) {
            // Slightly behind and down-right; the later, nearer text draws over it.
            const glm::vec3 offset = (right - up) * (l->size * 0.07f) + forward * 0.01f;
            AddGlyphs(queue, *font, *l, origin + offset, right, up, forward, l->shadowColor.vec4(), depth + 0.01f);
        }
        AddGlyphs(queue, *font, *l, origin, right, up, forward, l->color.vec4(), depth);
    }
}

}  // namespace engine
