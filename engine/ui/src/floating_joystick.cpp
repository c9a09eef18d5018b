/*
 * An on-screen stick that turns one pointer's offset from the base into input_ and falls back to a
 * key action while no pointer holds it. pointer_ decides which source is in charge: OnPointerDown
 * claims it and ResetInput gives it up with -1. Follow does the conversion for both the drag
 * events and the polling in Update.
 */
#include "engine/ui/floating_joystick.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/input/action_map.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"

namespace engine {

void FloatingJoystick::Start() {
    if (hideWhenReleased) Show(false);
}

void FloatingJoystick::Show(bool visible) {
    if (RectTransform* b = background.Get()) b->gameObject()->SetActive(visible);
}

void FloatingJoystick::ResetInput() {
    input_ = {0, 0};
    pointer_ = -1;
    if (RectTransform* h = handle.Get()) h->anchoredPosition = {0, 0};
    if (hideWhenReleased) Show(false);
}

void FloatingJoystick::OnPointerDown(const UiPointerEvent& e) {
    // The first finger keeps the stick; others are ignored until it lets go.
    if (pointer_ >= 0 || e.button != PointerButton::Primary) return;
    RectTransform* bg = background.Get();
    auto* area = gameObject()->GetComponent<RectTransform>();
    if (!bg || !area) return;
    pointer_ = e.pointerId;
    Show(true);
    // Move the base so its centre sits under the pointer.
    if (RectTransform* parent = bg->parentRect(); parent && floatingBase) {
        const glm::vec2 want = Ui::ScreenToLocal(*parent, e.position);
        const glm::vec2 now = Ui::ConvertPoint(*bg, *parent, bg->rect().center());
        // Shifting by the difference keeps the anchors out of the sum: from (250, 180) to (300,
        // 200) the base moves by (50, 20).
        bg->anchoredPosition += want - now;
    }
    Follow(e.position);
}

void FloatingJoystick::OnPointerUp(const UiPointerEvent& e) {
    if (e.pointerId == pointer_) ResetInput();
}

void FloatingJoystick::OnDrag(const UiPointerEvent& e) {
    if (e.pointerId == pointer_) Follow(e.position);
}

void FloatingJoystick::Follow(glm::vec2 screen) {
    RectTransform* bg = background.Get();
    if (!bg) return;
    const UiRect r = bg->rect();
    const float radius = 0.5f * std::min(r.width(), r.height());
    if (radius <= 0) return;
    glm::vec2 v = (Ui::ScreenToLocal(*bg, screen) - r.center()) / radius;
    const float len = glm::length(v);
    // Clamps to the unit circle. With radius 50, an offset of (60, 80) gives (1.2, 1.6) of length
    // 2, cut to (0.6, 0.8).
    if (len > 1.0f) v /= len;
    // The dead zone silences only the input; the handle still follows the finger.
    input_ = glm::length(v) < deadZone ? glm::vec2(0.0f) : v;
    if (RectTransform* h = handle.Get()) h->anchoredPosition = v * radius * handleRange;
}

void FloatingJoystick::Update() {
    if (pointer_ < 0) {
        if (keyAction.empty()) return;
        const glm::vec2 keys = InputActions::ReadAxis2D(keyAction);
        input_ = glm::length(keys) < deadZone ? glm::vec2(0.0f) : keys;
        if (RectTransform* h = handle.Get(); h && background)
            h->anchoredPosition = input_ * 0.5f * std::min(background->rect().width(), background->rect().height()) * handleRange;
        return;
    }
    // Read the pointer every frame: small moves under the drag threshold still steer.
    for (const PointerState& p : Input::Pointers())
        if (p.pointerId == pointer_) {
            if (!p.pressed) break;
            Follow(p.position);
            return;
        }
    // Reached when the pointer is gone or no longer pressed, so the stick lets go even if no
    // OnPointerUp arrived.
    ResetInput();
}

}  // namespace engine
