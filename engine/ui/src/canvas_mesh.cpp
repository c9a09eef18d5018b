/*
 * Walks a canvas and lets each live, enabled graphic add its triangles to one mesh, with the clip
 * set per object from the masks above it.
 */
#include "canvas_mesh.h"

#include "engine/ui/graphic.h"
#include "engine/render/font.h"
#include "tree_walk.h"

namespace engine::ui_detail {
namespace {
void BuildOnce(Canvas& canvas, MeshBuilder& out, float pixelScale) {
    out.Clear();
    out.pixelScale = pixelScale;
    WalkCanvas(canvas, [&out](GameObject& g, const ResolvedRect& r, const WalkState& st) {
        if (st.alpha <= 0) return false;
        const auto masks = st.masks();
        if (!masks.empty()) {
            UiRect clip = masks.front().canvasBounds;
            for (const auto& m : masks) {
                // Masks intersect: spans 0..100 and 50..200 leave 50..100.
                clip.min = glm::max(clip.min, m.canvasBounds.min);
                clip.max = glm::min(clip.max, m.canvasBounds.max);
            }
            out.SetClip(true, clip);
        } else {
            out.SetClip(false, {});
        }
        for (const auto& c : g.components())
            if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->alive() && graphic->enabled())
                graphic->BuildMesh(out, r, st.alpha);
        return true;
    });
}
}  // namespace

void BuildCanvasMesh(Canvas& canvas, MeshBuilder& out, float pixelScale) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const uint64_t generations = Font::AtlasGenerations();
        BuildOnce(canvas, out, pixelScale);
        // An unchanged sum means no atlas was cleared during the build, so the glyph coordinates
        // hold. The loop ends after the second build even if the sum moved again, since text too
        // big for an atlas would otherwise repeat forever.
        if (Font::AtlasGenerations() == generations) break;
    }
    out.Batch();
}

}  // namespace engine::ui_detail
