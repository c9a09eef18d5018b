#pragma once
// Pointer events delivered to components. A component takes an event by also deriving from the
// handler class; the event goes to the first object, from the one hit up through its parents,
// that has an enabled handler of that kind.
#include <glm/vec2.hpp>

#include "engine/input/keys.h"

namespace engine {

class GameObject;

struct UiPointerEvent {
    int pointerId = kMousePointerId;
    PointerButton button = PointerButton::Primary;
    glm::vec2 position{0.0f};       // screen pixels, top-left origin
    glm::vec2 delta{0.0f};          // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};  // where it went down
    GameObject* hit = nullptr;      // the top-most object under the pointer, if any
    bool dragging = false;
    float scrollDelta = 0;          // wheel notches (scroll events)
};

struct PointerDownHandler {
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const UiPointerEvent& e) = 0;
};
struct PointerUpHandler {
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const UiPointerEvent& e) = 0;
};
// Down and up on the same handler, without a drag in between.
struct PointerClickHandler {
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const UiPointerEvent& e) = 0;
};
struct PointerEnterHandler {
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const UiPointerEvent& e) = 0;
};
struct PointerExitHandler {
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const UiPointerEvent& e) = 0;
};
// A drag begins once a pressed pointer moves past the drag threshold; a press elsewhere in the
// tree is released then and will not click.
struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const UiPointerEvent&) {}
    virtual void OnDrag(const UiPointerEvent& e) = 0;
    virtual void OnEndDrag(const UiPointerEvent&) {}
};
struct ScrollHandler {
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const UiPointerEvent& e) = 0;
};

}  // namespace engine
