/*
 * The parts of the canvas walk that need no template: combining group settings, bounding a
 * transformed rectangle, testing a point against masks, and holding the mask stack that walks
 * share.
 */
#include "tree_walk.h"

#include <glm/matrix.hpp>

#include "affine.h"
#include "engine/core/engine.h"

namespace engine::ui_detail {

// Changes the walker's own copy, so siblings are unaffected. Alpha 0.5 inside 0.5 gives 0.25, or
// 0.5 when parent groups are ignored.
void ApplyGroup(const GameObject& g, WalkState& st) {
    const CanvasGroup* group = g.GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) return;
    if (group->ignoreParentGroups) {
        st.alpha = group->alpha;
        st.interactable = group->interactable;
        st.blocksRaycasts = group->blocksRaycasts;
    } else {
        st.alpha *= group->alpha;
        st.interactable = st.interactable && group->interactable;
        st.blocksRaycasts = st.blocksRaycasts && group->blocksRaycasts;
    }
}

// All four corners are needed, since under rotation any of them can be the extreme.
UiRect CanvasBounds(const ResolvedRect& r) {
    const glm::vec2 c[4] = {r.rect.min, {r.rect.max.x, r.rect.min.y}, r.rect.max, {r.rect.min.x, r.rect.max.y}};
    UiRect out{Apply(r.toCanvas, c[0]), Apply(r.toCanvas, c[0])};
    for (const auto& p : c) {
        out.min = glm::min(out.min, Apply(r.toCanvas, p));
        out.max = glm::max(out.max, Apply(r.toCanvas, p));
    }
    return out;
}

// With no masks every point is inside.
bool InsideMasks(std::span<const MaskEntry> masks, glm::vec2 p) {
    for (const MaskEntry& m : masks)
        if (!m.rect.Contains(Apply(m.toLocal, p))) return false;
    return true;
}

namespace {
// Kept in the running engine so walking a canvas allocates nothing once warm.
struct MaskStackScratch {
    std::vector<MaskEntry> stack;
};
}  // namespace

// A walk clears this stack, so a visitor must not start another.
std::vector<MaskEntry>& MaskStack() { return EngineLocal<MaskStackScratch>().stack; }

}  // namespace engine::ui_detail
