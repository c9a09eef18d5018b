#pragma once
// Turns the frame's pointer events into handler calls: press, release, click, hover, drag, wheel.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/input/input.h"
#include "engine/ui/pointer_events.h"

namespace engine::ui_detail {

class EventSystem {
public:
    void Process(const PointerEvent& e);
    void Wheel(float notches);
    void Clear() { tracks_.clear(); }

private:
    struct Track {
        int id = 0;
        bool pressed = false;
        PointerButton button = PointerButton::Primary;
        glm::vec2 pressPosition{0}, last{0};
        Handle<GameObject> press, click, drag;
        bool dragging = false;
        std::vector<Handle<GameObject>> hovered;  // the hit object and its parents
    };
    Track& TrackFor(int id);
    void UpdateHover(Track& t, GameObject* top, const UiPointerEvent& e);
    std::vector<Track> tracks_;
    std::vector<Handle<GameObject>> hoverScratch_;
};

}  // namespace engine::ui_detail
