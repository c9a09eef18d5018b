/*
 * Moves a content rectangle behind a view in answer to drags, the wheel, snapping and leftover
 * speed. UpdateBounds measures both rectangles in the view's local space, CalculateOffset tells
 * from them how far a proposed move would uncover an edge, and SetPosition applies the result and
 * raises onValueChanged. The bounds are a snapshot, so they must be refreshed before an offset is
 * asked for. LateUpdate measures speed while a drag lasts and carries the motion on after it.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "affine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {
// Resistance grows with the pull, and the result approaches viewSize: a view of 100 pulled 100 too
// far gives (1 - 1 / 1.55) * 100, about 35.5. The sign follows the pull.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring toward a target, as the usual game-engine smooth damp.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True once the step has reached or passed the target from either side; it then ends there
    // with zero speed. The division needs a dt above zero, which LateUpdate ensures.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return gameObject()->GetComponent<RectTransform>();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    viewBounds_ = view->rect();
    const UiRect cr = c->rect();
    // All four corners are converted because the content may be turned or scaled against the view.
    const glm::vec2 corners[4] = {cr.min, {cr.max.x, cr.min.y}, cr.max, {cr.min.x, cr.max.y}};
    UiRect b{Ui::ConvertPoint(*c, *view, corners[0]), Ui::ConvertPoint(*c, *view, corners[0])};
    for (const auto& p : corners) {
        const glm::vec2 q = Ui::ConvertPoint(*c, *view, p);
        b.min = glm::min(b.min, q);
        b.max = glm::max(b.max, q);
    }
    // Content smaller than the view behaves as if it filled the view about its pivot.
    const glm::vec2 excess = viewBounds_.size() - b.size();
    for (int axis = 0; axis < 2; ++axis)
        if (excess[axis] > 0) {
            // View 100, content 60, pivot 1: the excess of 40 goes wholly below min, max stays,
            // and nothing is left to scroll.
            b.min[axis] -= excess[axis] * c->pivot[axis];
            b.max[axis] += excess[axis] * (1 - c->pivot[axis]);
        }
    contentBounds_ = b;
}

// Returns what must be added to delta so the content covers the view again, zero when it already
// does. View 0 to 100, content 0 to 300, delta 20: the left edge would stand at 20, so the answer
// is -20. Callers add this to anchoredPosition, so the content's parent must share the view's
// scale and direction.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const glm::vec2 mn = contentBounds_.min + delta, mx = contentBounds_.max + delta;
    if (horizontal) {
        const float minOffset = viewBounds_.min.x - mn.x;
        const float maxOffset = viewBounds_.max.x - mx.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    // The max edge is tested first here, the min edge first above. UpdateBounds makes the content
    // at least as large as the view, so both ends cannot gape at once.
    if (vertical) {
        const float minOffset = viewBounds_.min.y - mn.y;
        const float maxOffset = viewBounds_.max.y - mx.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    // An unchanged position raises no callback, so LateUpdate may call this every frame.
    if (p == c->anchoredPosition) return;
    c->anchoredPosition = p;
    UpdateBounds();
    if (onValueChanged) onValueChanged(normalizedPosition());
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    // The bounds describe the present position, so the offset takes the difference from it.
    // Elastic content may be put past the edge here; LateUpdate springs it back.
    if (movementType == ScrollMovement::Clamped) p += CalculateOffset(p - c->anchoredPosition);
    SetPosition(p);
}

bool ScrollRect::PointerLocal(glm::vec2 screen, glm::vec2& local) const {
    RectTransform* view = viewRect();
    if (!view) return false;
    bool hit = false;
    local = Ui::ScreenToLocal(*view, screen, &hit);
    return hit;
}

void ScrollRect::OnBeginDrag(const UiPointerEvent& e) {
    // The first primary pointer owns the drag; a second finger is ignored until that one ends.
    if (e.button != PointerButton::Primary || !content || dragging_) return;
    UpdateBounds();
    // From where the finger went down, so the content keeps up with it past the drag threshold.
    if (!PointerLocal(e.pressPosition, pointerStart_)) return;
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
    dragPointer_ = e.pointerId;
    snapping_ = false;
}

void ScrollRect::OnDrag(const UiPointerEvent& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !content) return;
    glm::vec2 local;
    if (!PointerLocal(e.position, local)) return;
    UpdateBounds();
    // Counted from the start of the drag, not added up per event, so content held at an edge
    // rejoins the finger when it returns.
    glm::vec2 pos = contentStart_ + (local - pointerStart_);
    const glm::vec2 offset = CalculateOffset(pos - content->anchoredPosition);
    // Pins the content to the edge first; Elastic then gives part of the pull back. Pulled 100
    // past in a view of 100, offset is -100 and the content ends about 35.5 past the edge.
    pos += offset;
    if (movementType == ScrollMovement::Elastic)
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) pos[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    SetPosition(pos);
}

void ScrollRect::OnEndDrag(const UiPointerEvent& e) {
    if (e.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
    if (snapToItems) {
        // Project the flick a little so a quick swipe moves on to the next item.
        RectTransform* c = content.Get();
        if (!c) return;
        const glm::vec2 here = c->anchoredPosition;
        // NearestItem measures live positions, so the content is moved for the question and put
        // back, bypassing SetPosition to raise no callback. A speed of 1000 looks 150 units ahead.
        c->anchoredPosition = here + velocity_ * 0.15f;
        const int nearest = NearestItem();
        c->anchoredPosition = here;
        velocity_ = {0, 0};
        if (nearest >= 0) SnapToItem(nearest, true);
    }
}

void ScrollRect::OnScroll(const UiPointerEvent& e) {
    if (!content) return;
    UpdateBounds();
    // Wheel away from the user shows what is above (or to the left): the content moves down (right).
    const float amount = e.scrollDelta * scrollSensitivity;
    glm::vec2 pos = content->anchoredPosition;
    // With both axes enabled the wheel moves the vertical one.
    if (vertical)
        pos.y -= amount;
    else if (horizontal)
        pos.x += amount;
    if (movementType != ScrollMovement::Unrestricted) pos += CalculateOffset(pos - content->anchoredPosition);
    // Otherwise LateUpdate would pull the content back to the snap target.
    snapping_ = false;
    SetPosition(pos);
}

void ScrollRect::StopMovement() {
    velocity_ = {0, 0};
    snapping_ = false;
}

void ScrollRect::OnDisable() {
    // A drag left marked as running would make OnBeginDrag refuse the next one.
    dragging_ = false;
    dragPointer_ = -1;
    StopMovement();
}

glm::vec2 ScrollRect::normalizedPosition() {
    UpdateBounds();
    glm::vec2 out{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        if (range <= 0.001f) {
            // Content that fits has no range to divide by, so the answer is one end or the other.
            out[axis] = viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0f : 0.0f;
            continue;
        }
        // 0 when the min edges meet, 1 when the max edges do. View 0 to 100, content -50 to 250:
        // 50 / 200 = 0.25.
        out[axis] = (viewBounds_.min[axis] - contentBounds_.min[axis]) / range;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
    RectTransform* c = content.Get();
    if (!c) return;
    UpdateBounds();
    glm::vec2 pos = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = contentBounds_.size()[axis] - viewBounds_.size()[axis];
        if (range <= 0) continue;
        // The same formula solved for the content's min edge: 0.25 of a range of 200 puts it at
        // -50. Values outside 0 to 1 are not clamped and uncover an edge.
        const float wantMin = viewBounds_.min[axis] - n[axis] * range;
        pos[axis] += wantMin - contentBounds_.min[axis];
    }
    SetPosition(pos);
}

glm::vec2 ScrollRect::SnapPositionFor(int index) {
    RectTransform* c = content.Get();
    RectTransform* view = viewRect();
    // A bad index yields the present position, so a snap to it goes nowhere.
    if (!c || !view || index < 0 || index >= c->gameObject()->transform().childCount()) return c ? c->anchoredPosition : glm::vec2(0);
    auto* item = c->gameObject()->transform().GetChild(index)->gameObject()->GetComponent<RectTransform>();
    if (!item) return c->anchoredPosition;
    UpdateBounds();
    const glm::vec2 itemCenter = Ui::ConvertPoint(*item, *view, item->rect().center());
    const glm::vec2 delta = viewBounds_.center() - itemCenter;
    glm::vec2 target = c->anchoredPosition + delta;
    // The ends of the list stop at the edges of the view.
    if (movementType != ScrollMovement::Unrestricted) target += CalculateOffset(delta);
    return target;
}

void ScrollRect::SnapToItem(int index, bool animate) {
    if (!content) return;
    // The target is fixed now; items that move during the animation do not change it.
    snapPosition_ = SnapPositionFor(index);
    snapIndex_ = index;
    velocity_ = {0, 0};
    if (animate) {
        snapping_ = true;
    } else {
        snapping_ = false;
        SetPosition(snapPosition_);
    }
}

int ScrollRect::NearestItem() {
    RectTransform* c = content.Get();
    RectTransform* view = viewRect();
    if (!c || !view) return -1;
    UpdateBounds();
    const glm::vec2 middle = viewBounds_.center();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    const auto& kids = c->gameObject()->transform().children();
    for (size_t i = 0; i < kids.size(); ++i) {
        GameObject* g = kids[i]->gameObject();
        auto* item = g->GetComponent<RectTransform>();
        if (!item || !g->activeInHierarchy()) continue;
        const glm::vec2 d = Ui::ConvertPoint(*item, *view, item->rect().center()) - middle;
        // Distance counts along the enabled axes. On a tie the earlier child wins, and the index
        // counts inactive children too, as SnapPositionFor expects.
        const float distance = std::abs(horizontal ? d.x : 0.0f) + std::abs(vertical ? d.y : 0.0f);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    UpdateBounds();
    if (snapping_ && !dragging_) {
        const glm::vec2 pos = c->anchoredPosition;
        // Exponential approach, so two half steps cover the same way as one whole step: snapSpeed
        // 10 and dt 0.1 cover about 63% of the rest.
        const float k = 1.0f - std::exp(-snapSpeed * dt);
        glm::vec2 next = pos + (snapPosition_ - pos) * k;
        // The approach shrinks without arriving, so the last half unit is jumped.
        if (glm::length(snapPosition_ - next) < 0.5f) {
            next = snapPosition_;
            snapping_ = false;
        }
        SetPosition(next);
        // Kept current on this path too, or a drag begun next would measure its speed from before
        // the snap.
        prevPosition_ = c->anchoredPosition;
        return;
    }
    const glm::vec2 offset = CalculateOffset({0, 0});
    if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
        glm::vec2 pos = c->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Chosen per axis: one can spring back while the other still glides.
            if (movementType == ScrollMovement::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                pos[axis] = SmoothDamp(pos[axis], pos[axis] + offset[axis], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia) {
                // decelerationRate is the share of speed left after one second: 0.25 over half a
                // second leaves half.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                // Decay alone would hardly reach zero; cutting slow speeds lets the motion end.
                if (std::abs(velocity_[axis]) < 1) velocity_[axis] = 0;
                pos[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            pos += CalculateOffset(pos - c->anchoredPosition);
        }
        SetPosition(pos);
    }
    if (dragging_ && inertia) {
        const glm::vec2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
        // Smooths jittery pointer input: a frame of 0.02 s takes 20% of the new speed, one of 0.1
        // s or longer takes all of it.
        velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    prevPosition_ = c->anchoredPosition;
}

}  // namespace engine
