#pragma once
// Taps interface controls the way a finger does, for the test harness and the bot: a press and a
// release fed to the input queue, so they take the real event path on the next frame (the control
// sees down, up and click, as from a player).
#include <glm/vec2.hpp>
#include <string_view>

namespace engine {

class GameObject;

// The touch id taps use: far above the ids real fingers get, so a tap never ends a finger's press.
inline constexpr int kTapPointerId = 1000;

enum class TapResult : uint8_t {
    Tapped,          // fed: the control is the top-most target at its centre
    NotFound,        // no object at that path
    Inactive,        // the object (or a parent) is inactive
    NotOnCanvas,     // no rectangle, or no canvas above it
    OffScreen,       // its centre is outside the screen
    Covered,         // something else takes pointers at its centre (a popup's shade ...)
    NotInteractable  // a button that is not interactable, or a canvas group says so
};
const char* ToString(TapResult result);

namespace Ui {
// Feeds a press and a release at a screen point (pixels, top-left origin).
void TapAt(glm::vec2 screen, int pointerId = kTapPointerId);
// The object at a path of names from a root of the active scene ("HomeCanvas/Bottom/BtnPlay");
// a single name finds the first object of that name. Among objects of the same name an active one
// is preferred. Null when none.
GameObject* FindByPath(std::string_view path);
// Taps the centre of the control at `path` when a tap there would reach it; otherwise feeds
// nothing and logs why.
TapResult Tap(std::string_view path);
TapResult Tap(GameObject& control);
}  // namespace Ui

}  // namespace engine
