#pragma once
// The bot's finger on the on-screen stick: it presses inside the stick's area, drags towards the
// wanted direction and lets go to stop, through the same input queue a touch uses.
#include <glm/glm.hpp>

#include "engine/core/handle.h"

namespace engine {
class FloatingJoystick;
}

namespace Brasswick {

class JoystickHand {
public:
    static constexpr int kPointerId = 1001;  // apart from taps (1000) and real fingers
    static constexpr float kDragPixels = 60.0f;

    // Steers along the ground direction (x right, y forward = away from the camera); zero releases.
    void Steer(engine::FloatingJoystick* stick, glm::vec2 direction);
    // Lifts the finger if it is down.
    void Release();
    bool pressed() const { return pressed_; }

    // The screen offset a drag needs for a ground direction (screen y grows downwards).
    static glm::vec2 DragOffset(glm::vec2 direction);

private:
    bool Press(engine::FloatingJoystick& stick);

    bool pressed_ = false;
    glm::vec2 pressAt_{0.0f};
    glm::vec2 lastAt_{0.0f};
    int framesNotHeld_ = 0;
    bool reportedCovered_ = false;  // say once why the stick cannot be pressed
};

}  // namespace Brasswick
