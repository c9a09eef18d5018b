// What lies under a screen point, top-most first.
#include <algorithm>
#include <glm/matrix.hpp>

#include "affine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "tree_walk.h"
#include "ui_state.h"

namespace engine {
using namespace ui_detail;

namespace ui_detail {
// Canvas tree walks give hits in drawing order, and the final reversal turns that into top-most
// first across canvases and within each one.
void RaycastInto(glm::vec2 screen, std::vector<UiHit>& hits) {
    hits.clear();  // bottom first while collecting
    std::vector<Canvas*>& canvases = State().raycastCanvases;
    SortedRootCanvases(canvases);
    for (Canvas* canvas : canvases) {
        glm::vec2 p;
        if (!canvas->ScreenToCanvas(screen, p)) continue;
        WalkCanvas(*canvas, [&](GameObject& g, const ResolvedRect& r, const WalkState& st) {
            // Returns true, not false: a child whose group ignores its parents can block raycasts
            // again, so the children still need a visit.
            if (!st.blocksRaycasts) return true;
            for (const auto& c : g.components()) {
                auto* graphic = dynamic_cast<Graphic*>(c.get());
                if (!graphic || !graphic->alive() || !graphic->enabled() || !graphic->raycastTarget) continue;
                // The point is taken back into the rectangle's own space, so rotated or scaled
                // rectangles are tested exactly.
                if (!r.rect.Contains(Apply(glm::inverse(r.toCanvas), p)) || !InsideMasks(st.masks(), p)) continue;
                hits.push_back(UiHit{&g, graphic, canvas, p});
                // One hit per object, even when it carries several graphics.
                break;
            }
            return true;
        });
    }
    std::reverse(hits.begin(), hits.end());
}
}  // namespace ui_detail

std::vector<UiHit> Ui::RaycastAll(glm::vec2 screen) {
    std::vector<UiHit> hits;
    RaycastInto(screen, hits);
    return hits;
}

}  // namespace engine
