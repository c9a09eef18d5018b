#pragma once
// Input state of the current frame. The app (or a test) feeds raw events at any time; the input
// system applies them at the start of the next frame, so "down this frame" means the same thing
// to every reader of that frame.
#include <glm/vec2.hpp>
#include <span>

#include "engine/input/keys.h"

namespace engine {

// Screen positions are pixels of the window, origin at the top-left, y down (as touches arrive).
struct PointerEvent {
    int pointerId = kMousePointerId;
    PointerPhase phase = PointerPhase::Move;
    PointerButton button = PointerButton::Primary;
    glm::vec2 position{0.0f};
};

struct PointerState {
    int pointerId = kMousePointerId;
    glm::vec2 position{0.0f};
    bool pressed = false;
};

namespace Input {
// ---- feeding (app adapter, tests) ----
void FeedPointer(int pointerId, PointerPhase phase, float x, float y, PointerButton button = PointerButton::Primary);
void FeedKey(Key key, bool down);
// Mouse wheel in notches; positive is away from the user.
void FeedWheel(float dy);
// value in -1..1 (triggers 0..1); stick y is positive down, as gamepads report it.
void FeedGamepadAxis(int pad, GamepadAxis axis, float value);
void FeedGamepadButton(int pad, GamepadButton button, bool down);
void FeedGamepadConnected(int pad, bool connected);
void FeedQuit();

// ---- reading ----
bool GetKey(Key key);      // held
bool GetKeyDown(Key key);  // went down this frame
bool GetKeyUp(Key key);    // went up this frame
bool AnyKeyDown();
float GetGamepadAxis(int pad, GamepadAxis axis);
bool GetGamepadButton(int pad, GamepadButton button);
bool GetGamepadButtonDown(int pad, GamepadButton button);
bool GetGamepadButtonUp(int pad, GamepadButton button);
bool GamepadConnected(int pad);
float WheelDelta();

// Pointer events applied this frame, in the order they were fed.
std::span<const PointerEvent> PointerEventsThisFrame();
// The mouse and every touch currently known (touches are dropped after they lift).
std::span<const PointerState> Pointers();
glm::vec2 MousePosition();
// A screen point of this module (top-left origin) counted from the bottom-left instead, as the
// drawing module's Camera takes screen points (Camera::ScreenPointToRay).
glm::vec2 BottomLeftScreenPoint(glm::vec2 topLeft);

// Requests the app reads once per frame.
bool QuitRequested();
// F11 toggles the wish for full screen; the app applies it (desktop only).
bool FullscreenWanted();
bool ConsumeFullscreenToggle();  // true once after each toggle

// Clears every state and queue (a new engine, a test).
void Reset();
}  // namespace Input

class Engine;
// Adds the input system (frame order -1000: it runs before every other system). Resets the state.
void InstallInput(Engine& engine);

}  // namespace engine
