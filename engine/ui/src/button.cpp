/*
 * Turns pointer events into clicks and a pressed look. The pointer handlers only set flags;
 * LateUpdate compares the pressed state with what is shown and changes scale and tint, so several
 * events in one frame end in one visual update. A click needs armed_, which a primary press on an
 * interactable button sets and which the click itself or OnDisable clears.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

Image* Button::graphic() const {
    if (Image* i = targetGraphic.Get()) return i;
    return gameObject()->GetComponent<Image>();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::IsInteractable(gameObject()); }

void Button::Awake() { restScale_ = transform().localScale(); }

void Button::Click() {
    if (!IsInteractable()) return;
    ++clicks_;
    // A listener may change the list (a popup closing itself): run a copy.
    const auto listeners = listeners_;
    for (const auto& l : listeners)
        if (l) l();
}

void Button::OnPointerDown(const UiPointerEvent& e) {
    if (e.button != PointerButton::Primary || !IsInteractable()) return;
    held_ = inside_ = armed_ = true;
    pointer_ = e.pointerId;
}

// Leaves armed_ set, because EventSystem sends the release before the click and OnPointerClick
// still has to see it.
void Button::OnPointerUp(const UiPointerEvent& e) {
    if (e.pointerId != pointer_) return;
    held_ = false;
    pointer_ = -1;
}

void Button::OnPointerClick(const UiPointerEvent& e) {
    // Only a press that began here (and was not dropped by a deactivation) clicks.
    if (e.button != PointerButton::Primary || !armed_) return;
    armed_ = false;
    Click();
}

void Button::OnPointerEnter(const UiPointerEvent& e) {
    if (held_ && e.pointerId == pointer_) inside_ = true;
}

void Button::OnPointerExit(const UiPointerEvent& e) {
    if (held_ && e.pointerId == pointer_) inside_ = false;
}

void Button::OnDisable() {
    held_ = inside_ = armed_ = false;
    pointer_ = -1;
    if (shown_) {
        transform().SetLocalScale(restScale_);
        shown_ = false;
    }
    if (Image* g = graphic()) g->SetTint({});
}

void Button::LateUpdate() {
    const bool usable = IsInteractable();
    const bool pressed = usable && isPressed();
    // Only a change touches the scale. Reading restScale_ again while pressed would take the
    // shrunken size as the resting one and shrink the button further every frame.
    if (pressed != shown_) {
        if (pressed) {
            restScale_ = transform().localScale();
            transform().SetLocalScale({restScale_.x * pressedScale, restScale_.y * pressedScale, restScale_.z});
        } else {
            transform().SetLocalScale(restScale_);
        }
        shown_ = pressed;
    }
    if (Image* g = graphic()) g->SetTint(!usable ? disabledTint : pressed ? pressedTint : UiColor{});
}

}  // namespace engine
