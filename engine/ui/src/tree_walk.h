#pragma once
// Walks a canvas's tree in drawing order, resolving every rectangle on the way down and carrying
// what canvas groups and masks say. The walk runs every frame for drawing, so it keeps its mask
// stack between walks and takes the visitor as a template: nothing is allocated once warm.
#include <span>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui_detail {

struct MaskEntry {
    glm::mat3 toLocal;  // canvas space to the mask's space
    UiRect rect;
    UiRect canvasBounds;
};

struct WalkState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    size_t maskCount = 0;
    const std::vector<MaskEntry>* maskStack = nullptr;
    // The masks that clip this object, outermost first.
    std::span<const MaskEntry> masks() const {
        return maskStack ? std::span<const MaskEntry>(maskStack->data(), maskCount) : std::span<const MaskEntry>();
    }
};

void ApplyGroup(const GameObject& g, WalkState& st);
UiRect CanvasBounds(const ResolvedRect& r);
bool InsideMasks(std::span<const MaskEntry> masks, glm::vec2 canvasPoint);
std::vector<MaskEntry>& MaskStack();

template <class Visitor>
void WalkNode(GameObject& g, const ResolvedRect& parent, bool isRoot, WalkState st, Visitor& visit) {
    if (!g.activeInHierarchy()) return;
    const RectTransform* rt = g.GetComponent<RectTransform>();
    // An object without a rectangle takes its parent's.
    const ResolvedRect here = rt ? Resolve(*rt, isRoot ? nullptr : &parent) : parent;
    ApplyGroup(g, st);
    if (!visit(g, here, st)) return;
    std::vector<MaskEntry>& stack = MaskStack();
    if (const RectMask* m = g.GetComponent<RectMask>(); m && m->enabled()) {
        stack.resize(st.maskCount);
        stack.push_back(MaskEntry{glm::inverse(here.toCanvas), here.rect, CanvasBounds(here)});
        st.maskCount = stack.size();
    }
    for (Transform* child : g.transform().children()) {
        // A sibling's masks may have been pushed past ours; cut back to what this object sees.
        stack.resize(st.maskCount);
        WalkNode(*child->gameObject(), here, false, st, visit);
    }
}

// Calls visit(GameObject&, const ResolvedRect&, const WalkState&) for every active object below
// the canvas (the canvas object first); a false return skips that object's children.
template <class Visitor>
void WalkCanvas(Canvas& canvas, Visitor&& visit) {
    std::vector<MaskEntry>& stack = MaskStack();
    stack.clear();
    WalkState st;
    st.maskStack = &stack;
    WalkNode(*canvas.gameObject(), ResolvedRect{}, true, st, visit);
    stack.clear();
}

}  // namespace engine::ui_detail
