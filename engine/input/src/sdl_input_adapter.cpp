// The only file of the input module that sees SDL.
#include "engine/input/sdl_input_adapter.h"

#include <SDL.h>

#include <map>

#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// Scancodes name physical key positions, so the result doesn't follow the keyboard layout. The
// three range lines need Key to number A to Z, Num1 to Num9 and F1 to F12 without gaps:
// SDL_SCANCODE_C is two past A, so it becomes Key::A + 2.
Key KeyFromScancode(SDL_Scancode sc) {
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<Key>(static_cast<int>(Key::A) + (sc - SDL_SCANCODE_A));
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<Key>(static_cast<int>(Key::Num1) + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sc - SDL_SCANCODE_F1));
    switch (sc) {
        // SDL numbers the digit row 1 to 9 and then 0, so 0 falls outside the range test above.
        case SDL_SCANCODE_0: return Key::Num0;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        default: return Key::Unknown;
    }
}

// Buttons other than right and middle, the side buttons included, count as Primary.
PointerButton ButtonFromSdl(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return PointerButton::Secondary;
    if (b == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    return PointerButton::Primary;
}

// Window coordinates to drawable pixels (they differ on high-density displays).
glm::vec2 ToPixels(Uint32 windowId, float x, float y, bool normalised) {
    // The id in an event may no longer name a window; the window under the mouse is the next best
    // source of a scale.
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    if (!w) w = SDL_GetMouseFocus();
    if (!w) {
        // No window to ask (a touch screen with no focus yet): fingers are fractions of the screen.
        if (normalised) return {x * static_cast<float>(Device::ScreenWidth()), y * static_cast<float>(Device::ScreenHeight())};
        return {x, y};
    }
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_GL_GetDrawableSize(w, &pw, &ph);
    // Without a drawable size the window size stands in, which makes the scale 1.
    if (pw <= 0 || ph <= 0) {
        pw = ww;
        ph = wh;
    }
    // Finger coordinates run from 0 to 1 across the window, so the drawable size alone converts
    // them: 0.25 on a 1600 pixel wide drawable is 400.
    if (normalised) return {x * static_cast<float>(pw), y * static_cast<float>(ph)};
    // Guards the division below. With an 800 wide window and a 1600 wide drawable, x = 100 becomes
    // 200.
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * static_cast<float>(pw) / static_cast<float>(ww), y * static_cast<float>(ph) / static_cast<float>(wh)};
}

// SDL finger ids are arbitrary; pointers get small ids from 1 in the order fingers went down.
// The fingers and controllers the running engine's events have shown.
struct SdlDevices {
    // Finger to pointer id. An entry lives from the finger's down event until its up event has
    // been fed.
    std::map<SDL_FingerID, int> fingers;
    // Joystick instance id to the open controller and its pad slot. The handle is held from
    // OpenPad until the removal event closes it.
    std::map<SDL_JoystickID, std::pair<SDL_GameController*, int>> pads;
};
std::map<SDL_FingerID, int>& Fingers() { return EngineLocal<SdlDevices>().fingers; }
// Returns the finger's pointer id, or -1 when it has none and `allocate` is false.
int FingerPointer(SDL_FingerID finger, bool allocate) {
    auto& f = Fingers();
    if (auto it = f.find(finger); it != f.end()) return it->second;
    if (!allocate) return -1;
    int id = 1;
    // Tries ids upward until no finger holds the candidate; the break leaves before ++id, so `id`
    // is the free one. With 1 and 3 in use, the next finger gets 2.
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (auto& [_, used] : f) taken |= used == id;
        if (!taken) break;
    }
    f[finger] = id;
    return id;
}

// Controllers by joystick instance id, each given the lowest free pad slot.
std::map<SDL_JoystickID, std::pair<SDL_GameController*, int>>& Pads() { return EngineLocal<SdlDevices>().pads; }
// Takes a device index, which shifts as devices come and go; the map is keyed by the instance id,
// which stays with the device while it is connected. Joysticks SDL has no controller mapping for
// are skipped.
void OpenPad(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL also announces controllers that were present at startup, so one device can come both
    // from OpenConnectedGamepads and from an added event. SDL counts opens, so this close gives
    // back just the extra one and the first handle stays valid.
    if (Pads().count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    int slot = 0;
    // Ends on the lowest slot no open pad holds, or on 4 when all are taken. The 4 has to agree
    // with kMaxPads in input_state.h, which sizes the pad array.
    for (bool taken = true; taken && slot < 4;) {
        taken = false;
        for (auto& [_, v] : Pads()) taken |= v.second == slot;
        if (taken) ++slot;
    }
    // A controller beyond the fourth is not kept, so PadSlot finds nothing for it and its events
    // are dropped.
    if (slot >= 4) {
        SDL_GameControllerClose(c);
        return;
    }
    Pads()[id] = {c, slot};
    Input::FeedGamepadConnected(slot, true);
}
// Returns -1 for a controller that was never given a slot or has been removed; callers test for
// this before feeding.
int PadSlot(SDL_JoystickID id) {
    auto it = Pads().find(id);
    return it == Pads().end() ? -1 : it->second.second;
}

// An axis without a counterpart becomes Count, one past the last real value, and HandleSdlEvent
// hands that to Input as it is.
GamepadAxis AxisFromSdl(Uint8 a) {
    switch (a) {
        case SDL_CONTROLLER_AXIS_LEFTX: return GamepadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY: return GamepadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_RIGHTX: return GamepadAxis::RightX;
        case SDL_CONTROLLER_AXIS_RIGHTY: return GamepadAxis::RightY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return GamepadAxis::TriggerLeft;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return GamepadAxis::TriggerRight;
        default: return GamepadAxis::Count;
    }
}
// SDL's letters follow the Xbox layout, so A is the bottom button, South. Buttons not listed
// become Count, as with the axes.
GamepadButton ButtonFromController(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
        default: return GamepadButton::Count;
    }
}
}  // namespace

// Covers controllers plugged in before events are handled. Calling it again leaves open pads in
// their slots, since OpenPad turns away known instance ids.
void OpenConnectedGamepads() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenPad(i);
}

// The pointer must be to an SDL_Event; it is untyped so that callers can pass one on without
// including SDL. Events are turned into Input::Feed calls, and event types not listed are ignored.
void HandleSdlEvent(const void* sdlEvent) {
    if (!sdlEvent) return;
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    switch (e.type) {
        case SDL_QUIT: Input::FeedQuit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send further key-down events with `repeat` set; passing them on
            // would look like new presses.
            if (e.key.repeat == 0) Input::FeedKey(KeyFromScancode(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as finger events
            const glm::vec2 p = ToPixels(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), false);
            Input::FeedPointer(kMousePointerId, PointerPhase::Move, p.x, p.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also makes a mouse click out of a touch; letting it through would report one tap
            // as both finger and mouse.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const glm::vec2 p = ToPixels(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y), false);
            Input::FeedPointer(kMousePointerId, e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, p.x, p.y,
                               ButtonFromSdl(e.button.button));
            break;
        }
        // preciseY keeps the fractional steps of trackpads and fine wheels, which the integer y
        // drops.
        case SDL_MOUSEWHEEL: Input::FeedWheel(e.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a down event may create a pointer. A motion or up event for a finger with no
            // entry gives -1 and is skipped, so no pointer starts with a move or an up.
            const int id = FingerPointer(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id < 0) break;
            const glm::vec2 p = ToPixels(e.tfinger.windowID, e.tfinger.x, e.tfinger.y, true);
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            Input::FeedPointer(id, phase, p.x, p.y);
            // Freed only after the up was fed under this id; from here on the next finger down may
            // take it.
            if (e.type == SDL_FINGERUP) Fingers().erase(e.tfinger.fingerId);
            break;
        }
        // `which` is a device index in this event, but an instance id in the removed, axis and
        // button events below.
        case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = Pads().find(e.cdevice.which);
            if (it == Pads().end()) break;
            // The slot is read from the entry, so this has to come before the erase, which also
            // frees the slot for another controller.
            Input::FeedGamepadConnected(it->second.second, false);
            SDL_GameControllerClose(it->second.first);
            Pads().erase(it);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = PadSlot(e.caxis.which);
            // SDL axis values are signed 16-bit, so the division makes 32767 exactly 1.0 and 0
            // stays 0.
            if (slot >= 0) Input::FeedGamepadAxis(slot, AxisFromSdl(e.caxis.axis), static_cast<float>(e.caxis.value) / 32767.0f);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int slot = PadSlot(e.cbutton.which);
            if (slot >= 0) Input::FeedGamepadButton(slot, ButtonFromController(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        }
        default: break;
    }
}

}  // namespace engine
