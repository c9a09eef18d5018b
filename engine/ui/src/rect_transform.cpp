/*
 * Turns anchors, pivot, offset and size into a rectangle and a matrix to canvas space.
 * ResolveChain climbs through parentRect to the topmost rectangle and resolves downward from
 * there, and the public queries are built on that result. Nothing is cached here, so a query sees
 * the latest values but pays for the whole chain.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include "affine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine {
namespace ui_detail {
namespace {
// The angle is read from where the rotation sends the x axis, so what counts is the turn seen in
// the plane.
glm::mat3 OwnRotationScale(const RectTransform& r) {
    const Transform& t = r.gameObject()->transform();
    const glm::vec3 x = t.localRotation() * glm::vec3(1, 0, 0);
    const glm::vec3 s = t.localScale();
    return RotateScale2D(std::atan2(x.y, x.x), {s.x, s.y});
}
// Local space has its origin at the pivot: size (100, 40) with pivot (0.5, 0) spans (-50, 0) to
// (50, 40).
UiRect RectOfSize(glm::vec2 size, glm::vec2 pivot) { return {-pivot * size, (glm::vec2(1.0f) - pivot) * size}; }
}  // namespace

ResolvedRect Resolve(const RectTransform& r, const ResolvedRect* parent) {
    ResolvedRect out;
    if (!parent) {
        const Canvas* canvas = r.gameObject()->GetComponent<Canvas>();
        if (canvas && canvas->isRootCanvas()) {
            const glm::vec2 size = canvas->size();
            out.rect = RectOfSize(size, r.pivot);
            // Cancels the pivot offset of the rectangle, so its min corner lands on canvas (0, 0).
            out.toCanvas = Translate2D(r.pivot * size);
            return out;
        }
        // Outside any canvas: a rectangle of its own size about its anchored position.
        out.rect = RectOfSize(r.sizeDelta, r.pivot);
        out.toCanvas = Translate2D(r.anchoredPosition) * OwnRotationScale(r);
        return out;
    }
    const glm::vec2 parentSize = parent->rect.size();
    // The pivot picks the spot between the two anchors. Parent from -100 to 100, anchors 0 and 1,
    // pivot 0.5: -100 + 200 * 0.5 = 0.
    const glm::vec2 anchorPoint = parent->rect.min + parentSize * glm::mix(r.anchorMin, r.anchorMax, r.pivot);
    // With equal anchors sizeDelta is the size itself; with anchors 0 and 1 it is the difference
    // from the parent, so 200 and -20 give 180.
    const glm::vec2 size = parentSize * (r.anchorMax - r.anchorMin) + r.sizeDelta;
    out.rect = RectOfSize(size, r.pivot);
    // Applied right to left: turn and scale about the pivot, move to the anchor, then follow the
    // parent.
    out.toCanvas = parent->toCanvas * Translate2D(anchorPoint + r.anchoredPosition) * OwnRotationScale(r);
    return out;
}

ResolvedRect ResolveChain(const RectTransform& r) {
    if (RectTransform* p = r.parentRect()) {
        const ResolvedRect parent = ResolveChain(*p);
        return Resolve(r, &parent);
    }
    return Resolve(r, nullptr);
}
}  // namespace ui_detail

using ui_detail::Apply;

UiRect RectTransform::rect() const { return ui_detail::ResolveChain(*this).rect; }
glm::mat3 RectTransform::localToCanvas() const { return ui_detail::ResolveChain(*this).toCanvas; }
glm::vec2 RectTransform::LocalToCanvas(glm::vec2 local) const { return Apply(localToCanvas(), local); }
glm::vec2 RectTransform::CanvasToLocal(glm::vec2 p) const { return Apply(glm::inverse(localToCanvas()), p); }

UiRect RectTransform::canvasRect() const {
    const auto r = ui_detail::ResolveChain(*this);
    const glm::vec2 corners[4] = {r.rect.min, {r.rect.max.x, r.rect.min.y}, r.rect.max, {r.rect.min.x, r.rect.max.y}};
    // Starts from a real corner, because a zero rectangle would wrongly pull the canvas origin
    // into the box.
    UiRect out{Apply(r.toCanvas, corners[0]), Apply(r.toCanvas, corners[0])};
    for (const glm::vec2& c : corners) {
        const glm::vec2 p = Apply(r.toCanvas, c);
        out.min = glm::min(out.min, p);
        out.max = glm::max(out.max, p);
    }
    return out;
}

// A root canvas ends the chain, which sends Resolve to its canvas branch. Ancestors without a
// RectTransform are passed over, and their own transforms do not count.
RectTransform* RectTransform::parentRect() const {
    if (const Canvas* c = gameObject()->GetComponent<Canvas>(); c && c->isRootCanvas()) return nullptr;
    for (const Transform* t = gameObject()->transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<RectTransform>()) return r;
    return nullptr;
}

// Later finds overwrite earlier ones, so the outermost canvas wins over nested ones.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &gameObject()->transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* p = parentRect();
    const float parentSize = p ? p->size()[axis] : 0.0f;
    // Solves the size formula of Resolve for sizeDelta: parent 200, anchors 0 and 0.5, wanted 150
    // gives 50.
    sizeDelta[axis] = size - parentSize * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

namespace {
void MarkParentLayout(RectTransform& r) {
    const Transform* parent = r.gameObject()->transform().parent();
    if (!parent) return;
    if (parent->gameObject()->GetComponent<LayoutGroup>())
        if (auto* pr = parent->gameObject()->GetComponent<RectTransform>()) LayoutRebuilder::MarkDirty(*pr);
}
}  // namespace

void RectTransform::OnEnable() { MarkParentLayout(*this); }
void RectTransform::OnDisable() { MarkParentLayout(*this); }

}  // namespace engine
