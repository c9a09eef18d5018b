/*
 * Turns the text of enabled labels into one transparent quad per visible glyph. SubmitLabels walks
 * the engine's label list, picks the plane in which each label lies and calls AddGlyphs, twice
 * when there is a shadow. AddGlyphs lays out the lines in the atlas's units and multiplies by the
 * label's size on placing a glyph. Labels join the list on enable and leave it on disable or
 * destruction.
 */
#include "engine/render/text_label.h"

#include <algorithm>

#include "builtin_assets.h"
#include "drawables.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {
// The running engine's enabled TextLabels.
struct TextLabelList {
    std::vector<TextLabel*> list;
};
std::vector<TextLabel*>& labels() { return EngineLocal<TextLabelList>().list; }

struct Plane {
    glm::vec3 right, up, forward;
};

void AddGlyphs(DrawQueue& queue, GlyphAtlas& atlas, const TextLabel& label, glm::vec3 origin, const Plane& plane,
               glm::vec4 color, float depth) {
    const float size = label.size;
    const std::string_view text = label.text;
    int lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    // The block is centred on the object: the middle of its caps at the object's height.
    float baseline = (static_cast<float>(lines - 1) * 0.5f) * atlas.lineHeight() - 0.5f;
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        const std::string_view line = text.substr(lineStart);
        float pen = -atlas.LineWidth(line) * 0.5f;
        // Reset on each line, so that no kerning is applied across a line break.
        uint32_t previous = 0;
        size_t i = 0;
        while (i < line.size()) {
            const uint32_t c = NextCodepoint(line, i);
            if (c == '\n') break;
            if (previous) pen += atlas.Kerning(previous, c);
            previous = c;
            const AtlasGlyph& g = atlas.Glyph(c);
            // A glyph with nothing to draw, such as a space, adds no item but still moves the pen.
            if (g.visible) {
                const glm::vec2 centre = (g.min + g.max) * 0.5f + glm::vec2(pen, baseline);
                const glm::vec2 extent = g.max - g.min;
                DrawItem item;
                item.mesh = builtin::Quad();
                item.texture = atlas.texture();
                item.shading = Shading::Unlit;
                item.pass = RenderPass::Transparent;
                item.viewDepth = depth;
                // The columns are the glyph's width, its height, the plane's normal and the
                // glyph's centre in the world.
                item.instance.model = glm::mat4(glm::vec4(plane.right * (extent.x * size), 0),
                                                glm::vec4(plane.up * (extent.y * size), 0), glm::vec4(plane.forward, 0),
                                                glm::vec4(origin + (plane.right * centre.x + plane.up * centre.y) * size, 1));
                item.instance.color = color;
                item.instance.uvRect = g.uvRect;
                queue.Add(std::move(item));
            }
            pen += g.advance;
        }
        // i already stands past the newline, so this is the start of the next line.
        lineStart += i;
        if (lineStart >= text.size()) break;
        baseline -= atlas.lineHeight();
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
    const Transform& eye = camera.transform();
    const Plane facing{eye.right(), eye.up(), eye.forward()};
    for (TextLabel* l : labels()) {
        if (!l->alive() || !l->isActiveAndEnabled() || l->text.empty()) continue;
        GlyphAtlas* atlas = GlyphAtlas::Get(l->font);
        if (!atlas) continue;  // logged once by the atlas
        const Transform& t = l->transform();
        const Plane plane = l->faceCamera ? facing : Plane{t.right(), t.up(), t.forward()};
        const glm::vec3 origin = t.position();
        // Measured along the camera's forward axis, not as a straight distance. The glyphs of one
        // pass share this depth, so a label sorts as a whole.
        const float depth = glm::dot(origin - eye.position(), facing.forward);
        if (l->shadow) {
            // Slightly behind and down-right; the nearer text, drawn later, covers it.
            const glm::vec3 offset = (plane.right - plane.up) * (l->size * 0.07f) + facing.forward * 0.01f;
            AddGlyphs(queue, *atlas, *l, origin + offset, plane, l->shadowColor.vec4(), depth + 0.01f);
        }
        AddGlyphs(queue, *atlas, *l, origin, plane, l->color.vec4(), depth);
    }
}

}  // namespace engine
