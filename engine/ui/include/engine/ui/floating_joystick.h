#pragma once
// An on-screen stick: pressed anywhere inside its area, the base appears under the finger and
// the handle follows it, clamped to the base's radius. Axes are -1..1, right and up positive.
// With floatingBase off the base stays where it was laid out (a fixed stick). While no finger holds
// it, the stick reads a two-axis input action ("Move": WASD, arrows, a gamepad's left stick), so
// desktop players steer with keys or a pad through the same axes.
#include <string>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class FloatingJoystick : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    Handle<RectTransform> background;  // the base; a child of this area
    Handle<RectTransform> handle;      // a child of the base
    float handleRange = 1.0f;          // how far the handle travels, in base radii
    float deadZone = 0.0f;             // inputs shorter than this read as zero
    bool hideWhenReleased = true;
    bool floatingBase = true;
    std::string keyAction = "Move";  // "" for touch only

    template <class F>
    void Fields(F& f) {
        f("floatingBase", floatingBase);
        f("keyAction", keyAction);
        f("background", background);
        f("handle", handle);
        f("handleRange", handleRange);
        f("deadZone", deadZone);
        f("hideWhenReleased", hideWhenReleased);
    }

    glm::vec2 direction() const { return input_; }
    float horizontal() const { return input_.x; }
    float vertical() const { return input_.y; }
    bool isHeld() const { return pointer_ >= 0; }
    // Zeroes the input and recentres the handle (the pointer, if any, is let go).
    void ResetInput();
    void Show(bool visible);

    void OnPointerDown(const UiPointerEvent& e) override;
    void OnPointerUp(const UiPointerEvent& e) override;
    void OnDrag(const UiPointerEvent& e) override;
    void Start() override;
    void Update() override;
    void OnDisable() override { ResetInput(); }
    unsigned frameHooks() const override { return kUpdate; }

private:
    void Follow(glm::vec2 screen);
    glm::vec2 input_{0.0f};
    int pointer_ = -1;
};

}  // namespace engine
