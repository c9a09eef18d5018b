/*
 * Sizes and places rectangles under layout groups and content fitters. Changes only queue a
 * rectangle in the shared state; RebuildDirty later finds the topmost driven rectangle for each
 * queued one and rebuilds from there. A rebuild handles the horizontal axis completely before the
 * vertical one. For each axis it first measures from the leaves up, leaving totals in the groups,
 * then assigns sizes and positions from the root down using those totals. The child list gathered
 * while measuring widths is reused by the later steps.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "ui_state.h"

namespace engine {
using ui_detail::State;

namespace {
float PaddingAlong(const UiPadding& p, int axis) { return axis == 0 ? p.left + p.right : p.top + p.bottom; }

// Places a child from the group's upper-left corner: `pos` is the distance from the left (x) or
// the top (y) edge, inside which the child's rectangle starts.
void SetChildAlongAxis(RectTransform& child, int axis, float pos, const float* size) {
    // Pinning both anchors to the left or top edge makes sizeDelta the actual size and replaces
    // whatever anchors the child had. A null size leaves the child's sizeDelta alone.
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    if (size) child.sizeDelta[axis] = *size;
    const float s = child.sizeDelta[axis];
    // anchoredPosition refers to the pivot, not the edge. With pos 10, size 40 and a pivot of 0.5,
    // x becomes 30 and y becomes -30, as y points up while pos counts down from the top.
    child.anchoredPosition[axis] = axis == 0 ? pos + s * child.pivot.x : -pos - s * (1.0f - child.pivot.y);
}
}  // namespace

void LayoutGroup::MarkDirty() {
    if (auto* r = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkDirty(*r);
}
// The group is registered so that RebuildDirty can notice when its rectangle changes size without
// anyone marking it.
void LayoutGroup::OnEnable() {
    State().groups.push_back(Handle<LayoutGroup>(this));
    MarkDirty();
}
void LayoutGroup::OnDisable() {
    // Handles whose group no longer exists are swept out along with this one.
    std::erase_if(State().groups, [this](const Handle<LayoutGroup>& h) { return !h || h.Get() == this; });
    MarkDirty();
}

// Runs only when axis 0 is measured, and the result serves both axes, so widths have to be
// calculated before anything else uses children_. The pointers are bare and hold only as long as
// the children do. Hierarchy order becomes layout order, and ignoreLayout counts only while its
// LayoutElement is enabled.
void LayoutGroup::CollectChildren() {
    children_.clear();
    for (Transform* t : gameObject()->transform().children()) {
        GameObject* g = t->gameObject();
        if (!g->activeInHierarchy()) continue;
        auto* r = g->GetComponent<RectTransform>();
        if (!r) continue;
        if (auto* e = g->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        children_.push_back(r);
    }
}

// Distance from the left or top edge to where the content begins. With 200 available, padding of
// 10 on both sides and content of 80, 100 is left over; an alignment factor of 0.5 gives 10 + 50 =
// 60. Content too large for the room makes the leftover negative, so a factor above zero shifts it
// back past the padding.
float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const {
    const auto* r = gameObject()->GetComponent<RectTransform>();
    const float available = r ? r->rect().size()[axis] : 0.0f;
    const float required = requiredWithoutPadding + PaddingAlong(padding, axis);
    const float along = axis == 0 ? AlignmentX(childAlignment) : AlignmentFromTop(childAlignment);
    return (axis == 0 ? padding.left : padding.top) + (available - required) * along;
}

// ---- horizontal and vertical ----

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis) const {
    const bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    // A child whose size the group does not control reports its current size as both minimum and
    // preferred, so its slot is never squeezed below that.
    if (!control) {
        s.min = s.preferred = child.sizeDelta[axis];
        // A stretched child's size comes from its anchors; use its current size then.
        if (child.anchorMin[axis] != child.anchorMax[axis]) s.min = s.preferred = child.rect().size()[axis];
    } else {
        s = GetLayoutSizes(child, axis);
    }
    // Forced expansion only raises the weight to 1, so a child that asks for more keeps its larger
    // share.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateAlong(int axis, bool vertical) {
    if (axis == 0) CollectChildren();
    const float pad = PaddingAlong(padding, axis);
    LayoutSizes total{pad, pad, 0};
    // True when this axis is not the one the children are lined up on, such as the width of a
    // vertical group. There the largest child decides the total; along the line the children add
    // up.
    const bool across = vertical != (axis == 1);
    for (RectTransform* c : children_) {
        const LayoutSizes s = ChildSizes(*c, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added spacing after every child, so one is taken back. Two children of 50 with
    // spacing 10 and total padding 10 give 10 + 60 + 60 - 10 = 120. Without children there is
    // nothing to take back.
    if (!across && !children_.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.preferred, total.min);
    sizes_[axis] = total;
}

void HorizontalOrVerticalLayoutGroup::SetAlong(int axis, bool vertical) {
    const auto* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    // Remembering the size used here keeps RebuildDirty from marking the group again until its
    // rectangle really changes.
    lastSize_ = self->rect().size();
    const float size = lastSize_[axis];
    const bool control = axis == 0 ? controlChildWidth : controlChildHeight;
    const bool across = vertical != (axis == 1);
    const float along = axis == 0 ? AlignmentX(childAlignment) : AlignmentFromTop(childAlignment);
    const float inner = size - PaddingAlong(padding, axis);
    // Each child gets its own slot across the line. With 180 inside the padding, a child
    // preferring 100 gets 100, or 180 if it is flexible; one with a minimum of 220 gets 220 and
    // overflows.
    if (across) {
        for (RectTransform* c : children_) {
            const LayoutSizes s = ChildSizes(*c, axis);
            // Not std::clamp: a child whose minimum exceeds the room would make its bounds cross.
            const float required = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
            const float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, &required);
            } else {
                // The child keeps its size and is aligned inside its slot: 60 wide in a slot of
                // 100 with a factor of 0.5 moves by 20.
                const float offset = (required - c->sizeDelta[axis]) * along;
                SetChildAlongAxis(*c, axis, start + offset, nullptr);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    // Room beyond the preferred total goes to flexible children by weight, so a surplus of 90 over
    // weights 1 and 2 adds 30 and 60. If none is flexible, the whole row is shifted by the
    // alignment instead.
    const float surplus = size - sizes_[axis].preferred;
    if (surplus > 0) {
        if (sizes_[axis].flexible == 0)
            pos = StartOffset(axis, sizes_[axis].preferred - PaddingAlong(padding, axis));
        else
            flexMultiplier = surplus / sizes_[axis].flexible;
    }
    // How far children grow from minimum to preferred when room is short: size 150 between a
    // minimum of 100 and a preferred 200 gives 0.5. The test below avoids dividing by zero when
    // both totals are equal.
    float minToPreferred = 0;
    if (sizes_[axis].min != sizes_[axis].preferred)
        minToPreferred = std::clamp((size - sizes_[axis].min) / (sizes_[axis].preferred - sizes_[axis].min), 0.0f, 1.0f);
    for (RectTransform* c : children_) {
        const LayoutSizes s = ChildSizes(*c, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, &childSize);
        } else {
            const float offset = (childSize - c->sizeDelta[axis]) * along;
            SetChildAlongAxis(*c, axis, pos + offset, nullptr);
        }
        // Advances by the slot, not by the child's own size, so uncontrolled children still keep
        // to their slots.
        pos += childSize + spacing;
    }
}

// ---- grid ----

void GridLayoutGroup::CalculateLayout(int axis) {
    if (axis == 0) CollectChildren();
    const int n = static_cast<int>(children_.size());
    const float pad = PaddingAlong(padding, axis);
    int minCount = 1, preferredCount = 1;
    if (axis == 0) {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCount = preferredCount = std::max(1, constraintCount);
        } else if (constraint == GridConstraint::FixedRowCount) {
            // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
            minCount = preferredCount = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
        } else {
            // Without a constraint the minimum stays at one column, while the preferred width aims
            // for a roughly square grid: 7 children prefer 3 columns.
            preferredCount = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint == GridConstraint::FixedColumnCount) {
            minCount = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
        } else if (constraint == GridConstraint::FixedRowCount) {
            minCount = std::max(1, constraintCount);
        } else {
            const auto* self = gameObject()->GetComponent<RectTransform>();
            const float width = self ? self->rect().width() : 0.0f;
            // Uses the width already assigned by the horizontal pass. n columns need only n - 1
            // gaps, so one spacing is added first: width 320 with cells of 100 and spacing 10
            // gives 330 / 110 = 3. The small addition keeps an exact fit from losing a column to
            // rounding.
            const int columns = std::max(1, static_cast<int>(std::floor((width - PaddingAlong(padding, 0) + spacing.x + 0.001f) /
                                                                        (cellSize.x + spacing.x))));
            minCount = (n + columns - 1) / columns;
        }
        preferredCount = minCount;
    }
    auto extent = [&](int count) { return pad + cellSize[axis] * count + spacing[axis] * std::max(0, count - 1); };
    sizes_[axis] = LayoutSizes{extent(minCount), extent(std::max(minCount, preferredCount)), 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    // Both axes are placed together once widths are known.
    if (axis == 0) return;
    const auto* self = gameObject()->GetComponent<RectTransform>();
    if (!self) return;
    lastSize_ = self->rect().size();
    const int n = static_cast<int>(children_.size());
    // With no children the clamp below would have an upper bound under its lower one.
    if (n == 0) return;
    int columns = 1, rows = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        rows = (n + columns - 1) / columns;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (n + rows - 1) / rows;
    } else {
        const glm::vec2 size = lastSize_;
        columns = std::max(1, static_cast<int>(std::floor((size.x - PaddingAlong(padding, 0) + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = std::max(1, static_cast<int>(std::floor((size.y - PaddingAlong(padding, 1) + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
    }
    // Unused columns and rows are left out, so alignment works on the block in use. When fewer
    // rows fit than are needed, alignment counts those that fit and the remaining children
    // continue below.
    const int actualColumns = std::clamp(columns, 1, n);
    const int actualRows = std::clamp(rows, 1, (n + actualColumns - 1) / actualColumns);
    const glm::vec2 required{actualColumns * cellSize.x + (actualColumns - 1) * spacing.x, actualRows * cellSize.y + (actualRows - 1) * spacing.y};
    const glm::vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        // Fills row by row: with 3 columns, child 4 lands in column 1 of row 1, counting from
        // zero.
        const int cx = i % actualColumns, cy = i / actualColumns;
        SetChildAlongAxis(*children_[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(cx), &cellSize.x);
        SetChildAlongAxis(*children_[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(cy), &cellSize.y);
    }
}

// ---- fitter ----

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    auto* r = gameObject()->GetComponent<RectTransform>();
    if (!r) return;
    const LayoutSizes s = GetLayoutSizes(*r, axis);
    r->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? s.min : s.preferred);
}

void ContentSizeFitter::OnEnable() {
    if (auto* r = gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkDirty(*r);
}

// ---- rebuilding ----

namespace {
// Children come before their parent, because a group adds up sizes its nested groups must already
// have stored.
void CalculatePass(RectTransform& r, int axis) {
    GameObject* g = r.gameObject();
    for (Transform* t : g->transform().children())
        if (t->gameObject()->activeInHierarchy())
            if (auto* c = t->gameObject()->GetComponent<RectTransform>()) CalculatePass(*c, axis);
    if (auto* group = g->GetComponent<LayoutGroup>(); group && group->enabled()) group->CalculateLayout(axis);
}

// Parent before children, the reverse of measuring. The fitter runs before the group on the same
// object, so the group spreads its children over the fitted size.
void SetPass(RectTransform& r, int axis) {
    GameObject* g = r.gameObject();
    if (auto* f = g->GetComponent<ContentSizeFitter>(); f && f->enabled()) f->Fit(axis);
    if (auto* group = g->GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout(axis);
    for (Transform* t : g->transform().children())
        if (t->gameObject()->activeInHierarchy())
            if (auto* c = t->gameObject()->GetComponent<RectTransform>()) SetPass(*c, axis);
}

bool Drives(const GameObject* g) {
    auto* group = g->GetComponent<LayoutGroup>();
    auto* fitter = g->GetComponent<ContentSizeFitter>();
    return (group && group->enabled()) || (fitter && fitter->enabled());
}

// Climbs while the direct parent has an enabled group or fitter, since a changed child can change
// the size of those too. For a label in a row in a column on a plain panel, the root is the
// column.
RectTransform& LayoutRoot(RectTransform& r) {
    RectTransform* root = &r;
    for (RectTransform* p = r.parentRect(); p && Drives(p->gameObject()); p = p->parentRect()) root = p;
    return *root;
}
}  // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& rect) {
    RectTransform& root = LayoutRoot(rect);
    if (!root.gameObject()->activeInHierarchy()) return;
    // Widths first: wrapped text and grids need them to know their heights.
    for (int axis = 0; axis < 2; ++axis) {
        CalculatePass(root, axis);
        SetPass(root, axis);
    }
}

// Only queues, without duplicates. Handles are stored so that a rectangle destroyed before the
// rebuild is simply passed over.
void LayoutRebuilder::MarkDirty(RectTransform& rect) {
    auto& dirty = State().dirtyLayouts;
    const Handle<RectTransform> h(&rect);
    if (std::find(dirty.begin(), dirty.end(), h) == dirty.end()) dirty.push_back(h);
}

void LayoutRebuilder::RebuildDirty() {
    auto& s = State();
    // A group whose own rectangle changed size (a resize, an animation) lays out again.
    for (const auto& g : s.groups)
        if (LayoutGroup* group = g.Get(); group && group->isActiveAndEnabled())
            if (auto* r = group->gameObject()->GetComponent<RectTransform>(); r && r->rect().size() != group->lastSize())
                MarkDirty(*r);
    // The second round picks up rectangles marked by the first one in the same call. The limit
    // stops layouts that keep marking each other from looping forever.
    for (int pass = 0; pass < 2 && !s.dirtyLayouts.empty(); ++pass) {
        std::vector<Handle<RectTransform>> dirty;
        // Emptying the shared list first means marks made during the rebuild go into a fresh list,
        // not the one being walked.
        dirty.swap(s.dirtyLayouts);
        std::vector<RectTransform*> roots;
        for (const auto& h : dirty)
            if (RectTransform* r = h.Get(); r && r->gameObject()->activeInHierarchy()) {
                // Several dirty children of one group lead to the same root, which is then rebuilt
                // once.
                RectTransform* root = &LayoutRoot(*r);
                if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
            }
        for (RectTransform* r : roots) ForceRebuild(*r);
    }
    // What the rebuild itself marked (children re-enabled by it) waits for the next frame.
}

}  // namespace engine
