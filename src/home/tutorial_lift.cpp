/*
 * Moves one control at a time between its own parent and a layer, remembering enough to undo the
 * move. Lift records the parent, sibling index and rectangle, and PutBack consumes that record and
 * clears it. Handles are used for both objects because either may be destroyed while the control
 * is lifted.
 */
#include "home/tutorial_lift.h"

#include "core/ez.h"
#include "home/results_canvas_point.h"
#include "engine/ui/rect_transform.h"

namespace Brasswick {

void TutorialLift::Lift(engine::GameObject& object, engine::GameObject& layer) {
    // Must come first: the fields below hold a single record, and overwriting it would strand the
    // control lifted before.
    PutBack();
    engine::Transform& t = object.transform();
    object_ = &object;
    oldParent_ = t.parent() ? t.parent()->gameObject() : nullptr;
    oldIndex_ = t.GetSiblingIndex();
    rect_.reset();

    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) {
        t.SetParent(&layer.transform(), true);
        t.SetAsLastSibling();
        return;
    }
    rect_ = SavedRect{rect->anchorMin, rect->anchorMax, rect->pivot, rect->anchoredPosition, rect->sizeDelta};
    // Size and canvas position are read before the parent changes, since both can depend on the
    // old parent.
    const glm::vec2 size = rect->size();
    const glm::vec2 at = CanvasPointOf(object);
    t.SetParent(&layer.transform(), false);
    t.SetAsLastSibling();
    // Fixed anchors keep a stretched control at its size in a layer of another size.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->anchoredPosition = {0.0f, 0.0f};
    MoveToCanvasPoint(object, at);
}

void TutorialLift::PutBack() {
    engine::GameObject* object = object_.Get();
    engine::GameObject* parent = oldParent_.Get();
    // The id tells a control that had no parent from one whose parent has died; Get() gives null
    // for both.
    const bool hadParent = static_cast<bool>(oldParent_.id());
    if (object) {
        if (parent || !hadParent) {
            engine::Transform& t = object->transform();
            t.SetParent(parent ? &parent->transform() : nullptr, false);
            // The index counts among the parent's children, so it is set after the parent.
            if (oldIndex_ >= 0) t.SetSiblingIndex(oldIndex_);
            if (auto* rect = object->GetComponent<engine::RectTransform>(); rect && rect_) {
                // Undoes the centred anchors and fixed size that Lift wrote.
                rect->anchorMin = rect_->anchorMin;
                rect->anchorMax = rect_->anchorMax;
                rect->pivot = rect_->pivot;
                rect->anchoredPosition = rect_->anchoredPosition;
                rect->sizeDelta = rect_->sizeDelta;
            }
        } else {
            Ez::Log("tutorial: the screen of " + object->name() + " is gone; the control goes with it");
            engine::Destroy(object);
        }
    }
    // Cleared even when the control is gone, so a second PutBack does nothing.
    object_.Reset();
    oldParent_.Reset();
    oldIndex_ = -1;
    rect_.reset();
}

}  // namespace Brasswick
