#include "tree_walk.h"

#include <glm/matrix.hpp>

#include "affine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"

namespace engine::ui_detail {
namespace {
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

UiRect Bounds(const ResolvedRect& r) {
    const glm::vec2 c[4] = {r.rect.min, {r.rect.max.x, r.rect.min.y}, r.rect.max, {r.rect.min.x, r.rect.max.y}};
    UiRect out{Apply(r.toCanvas, c[0]), Apply(r.toCanvas, c[0])};
    for (const auto& p : c) {
        out.min = glm::min(out.min, Apply(r.toCanvas, p));
        out.max = glm::max(out.max, Apply(r.toCanvas, p));
    }
    return out;
}

void Walk(GameObject& g, const ResolvedRect& parent, bool isRoot, WalkState st, const WalkVisitor& visit) {
    if (!g.activeInHierarchy()) return;
    const RectTransform* rt = g.GetComponent<RectTransform>();
    // An object without a rectangle takes its parent's.
    ResolvedRect here = rt ? Resolve(*rt, isRoot ? nullptr : &parent) : parent;
    ApplyGroup(g, st);
    const bool descend = visit(g, here, st);
    if (!descend) return;
    if (const RectMask* m = g.GetComponent<RectMask>(); m && m->enabled())
        st.masks.push_back(MaskEntry{glm::inverse(here.toCanvas), here.rect, Bounds(here)});
    for (Transform* child : g.transform().children()) Walk(*child->gameObject(), here, false, st, visit);
}
}  // namespace

void WalkCanvas(Canvas& canvas, const WalkVisitor& visit) {
    Walk(*canvas.gameObject(), ResolvedRect{}, true, WalkState{}, visit);
}

bool InsideMasks(const std::vector<MaskEntry>& masks, glm::vec2 p) {
    for (const MaskEntry& m : masks)
        if (!m.rect.Contains(Apply(m.toLocal, p))) return false;
    return true;
}

}  // namespace engine::ui_detail
