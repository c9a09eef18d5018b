/*
 * Keeps one simulated finger in step with the wanted direction, feeding Down, Move and Up events
 * under a single pointer id. Steer is the entry point: it releases on a zero direction, presses
 * when the finger is up, then drags to a point measured from where the press landed. pressed_
 * records what was fed to the input, while the stick's own isHeld tells whether the game still
 * follows it.
 */
#include "bot/joystick_hand.h"

#include "core/ez.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace Brasswick {

// The length of the direction is dropped, so each drag is 60 pixels long: (3, 4) becomes (0.6,
// 0.8) and then (36, -48).
glm::vec2 JoystickHand::DragOffset(glm::vec2 direction) {
    const float len = glm::length(direction);
    if (len < 1e-4f) return glm::vec2(0.0f);
    const glm::vec2 d = direction / len;
    return {d.x * kDragPixels, -d.y * kDragPixels};
}

void JoystickHand::Release() {
    if (!pressed_) return;
    engine::Input::FeedPointer(kPointerId, engine::PointerPhase::Up, lastAt_.x, lastAt_.y);
    pressed_ = false;
    framesNotHeld_ = 0;
}

bool JoystickHand::Press(engine::FloatingJoystick& stick) {
    auto* area = stick.gameObject()->GetComponent<engine::RectTransform>();
    if (!area || !stick.gameObject()->activeInHierarchy()) {
        if (!reportedCovered_) {
            reportedCovered_ = true;
            Ez::Log("autoplay: the stick is hidden");
        }
        return false;
    }
    // Press where the stick's own area takes the touch: its centre, unless something covers it.
    pressAt_ = engine::Ui::ScreenCenterOf(*area);
    const auto hits = engine::Ui::RaycastAll(pressAt_);
    // The front hit must be the stick itself, otherwise the press would land on another control.
    if (hits.empty() || hits.front().gameObject != stick.gameObject()) {
        if (!reportedCovered_) {
            reportedCovered_ = true;
            Ez::Log("autoplay: the stick is covered by " + (hits.empty() ? std::string("nothing that takes touches") : hits.front().gameObject->name()));
        }
        return false;
    }
    // A press that works rearms the log, so a later hidden or covered stick is reported again.
    reportedCovered_ = false;
    engine::Input::FeedPointer(kPointerId, engine::PointerPhase::Down, pressAt_.x, pressAt_.y);
    lastAt_ = pressAt_;
    pressed_ = true;
    framesNotHeld_ = 0;
    return true;
}

void JoystickHand::Steer(engine::FloatingJoystick* stick, glm::vec2 direction) {
    if (!stick || glm::length(direction) < 1e-4f) {
        Release();
        return;
    }
    if (pressed_ && !stick->isHeld()) {
        // The game let go of the stick (a reset, a hidden stick): lift and press again.
        if (++framesNotHeld_ > 2) Release();
    } else {
        framesNotHeld_ = 0;
    }
    if (!pressed_) {
        if (!Press(*stick)) return;  // next step tries again
    }
    // Measured from the press point and not from the last position, so a steady direction gives
    // the same point and the half-pixel test sends no further Move.
    const glm::vec2 at = pressAt_ + DragOffset(direction);
    if (glm::distance(at, lastAt_) > 0.5f) {
        engine::Input::FeedPointer(kPointerId, engine::PointerPhase::Move, at.x, at.y);
        lastAt_ = at;
    }
}

}  // namespace Brasswick
