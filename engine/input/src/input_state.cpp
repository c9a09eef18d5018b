/*
 * Collects raw device events and turns them once per frame into the state that readers query.
 * Keys, pad buttons, pointers and wheel wait in pending queues until AdvanceFrame clears the last
 * frame's edges and applies them in the order fed. Stick axes, pad connection and quit skip the
 * queues and take effect at once. The state belongs to the running engine, and AdvanceFrame has to
 * run before that frame's readers.
 */
#include "input_state.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/engine.h"

namespace engine {
namespace input_detail {

namespace {
// Each engine reads its own devices' input.
struct EngineInput {
    // The mouse entry is there from the start and stays first, because MousePosition reads the
    // front of the list without a check.
    InputState state = [] {
        InputState fresh;
        fresh.pointers.push_back(PointerState{kMousePointerId, {0, 0}, false});
        return fresh;
    }();
};
}  // namespace

InputState& State() { return EngineLocal<EngineInput>().state; }

namespace {
size_t Index(Key k) { return static_cast<size_t>(k); }

PointerState* FindPointer(InputState& s, int id) {
    for (auto& p : s.pointers)
        if (p.pointerId == id) return &p;
    return nullptr;
}

void ApplyPointer(InputState& s, const PointerEvent& e) {
    PointerState* p = FindPointer(s, e.pointerId);
    if (!p) {
        // An unknown id is added on its first event, whatever the phase. Growing the list can move
        // its entries, so p is taken again afterwards.
        s.pointers.push_back(PointerState{e.pointerId, e.position, false});
        p = &s.pointers.back();
    }
    p->position = e.position;
    if (e.phase == PointerPhase::Down) p->pressed = true;
    if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) p->pressed = false;
}
}  // namespace

void AdvanceFrame() {
    InputState& s = State();
    s.down.reset();
    s.up.reset();
    for (auto& pad : s.pads) {
        pad.down.reset();
        pad.up.reset();
    }
    s.fullscreenToggled = false;
    // Touches that lifted last frame are forgotten now; the mouse stays.
    std::erase_if(s.pointers, [](const PointerState& p) { return p.pointerId != kMousePointerId && !p.pressed; });

    for (const QueuedKey& k : s.pendingKeys) {
        const size_t i = Index(k.key);
        // Edges come from comparing with the held state, so a repeated press gives no second down.
        // A tap that starts and ends within one batch sets both down and up and leaves the key not
        // held.
        if (k.down && !s.held[i]) s.down[i] = true;
        if (!k.down && s.held[i]) s.up[i] = true;
        s.held[i] = k.down;
    }
    for (const QueuedPadButton& b : s.pendingPadButtons) {
        // Pad and button were range checked when fed, so they index directly here.
        PadState& pad = s.pads[static_cast<size_t>(b.pad)];
        const size_t i = static_cast<size_t>(b.button);
        if (b.down && !pad.held[i]) pad.down[i] = true;
        if (!b.down && pad.held[i]) pad.up[i] = true;
        pad.held[i] = b.down;
    }
    // The swap hands the old buffer back to the queue for reuse. Spans from PointerEventsThisFrame
    // therefore hold only until the next frame or a reset.
    s.framePointers.swap(s.pendingPointers);
    s.pendingPointers.clear();
    for (const PointerEvent& e : s.framePointers) ApplyPointer(s, e);
    s.pendingKeys.clear();
    s.pendingPadButtons.clear();
    // Feeds add up: two of one notch each read as 2 for this frame, then as 0.
    s.wheel = s.pendingWheel;
    s.pendingWheel = 0;

    // Uses the down edge, so holding the key flips the wish once.
    if (s.down[Index(Key::F11)]) {
        s.fullscreenWanted = !s.fullscreenWanted;
        s.fullscreenToggled = true;
    }
}

}  // namespace input_detail

using namespace input_detail;

namespace {
bool ValidPad(int pad) { return pad >= 0 && pad < kMaxPads; }
bool ValidKey(Key k) { return k != Key::Unknown && k < Key::Count; }
}  // namespace

void Input::FeedPointer(int pointerId, PointerPhase phase, float x, float y, PointerButton button) {
    State().pendingPointers.push_back(PointerEvent{pointerId, phase, button, {x, y}});
}
void Input::FeedKey(Key key, bool down) {
    if (ValidKey(key)) State().pendingKeys.push_back({key, down});
}
void Input::FeedWheel(float dy) { State().pendingWheel += dy; }
void Input::FeedGamepadAxis(int pad, GamepadAxis axis, float value) {
    if (!ValidPad(pad) || axis >= GamepadAxis::Count) return;
    State().pads[static_cast<size_t>(pad)].axes[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f);
}
void Input::FeedGamepadButton(int pad, GamepadButton button, bool down) {
    if (ValidPad(pad) && button < GamepadButton::Count) State().pendingPadButtons.push_back({pad, button, down});
}
void Input::FeedGamepadConnected(int pad, bool connected) {
    if (!ValidPad(pad)) return;
    PadState& p = State().pads[static_cast<size_t>(pad)];
    // Plugging in and pulling out both wipe the pad, so nothing held carries over to the next
    // controller. Buttons held at that moment give no up edge.
    p = PadState{};
    p.connected = connected;
}
// Stays set until Reset; a new frame does not clear it.
void Input::FeedQuit() { State().quit = true; }

bool Input::GetKey(Key key) { return ValidKey(key) && State().held[static_cast<size_t>(key)]; }
bool Input::GetKeyDown(Key key) { return ValidKey(key) && State().down[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(Key key) { return ValidKey(key) && State().up[static_cast<size_t>(key)]; }
bool Input::AnyKeyDown() { return State().down.any(); }
float Input::GetGamepadAxis(int pad, GamepadAxis axis) {
    if (!ValidPad(pad) || axis >= GamepadAxis::Count) return 0;
    const PadState& p = State().pads[static_cast<size_t>(pad)];
    return p.connected ? p.axes[static_cast<size_t>(axis)] : 0.0f;
}
bool Input::GetGamepadButton(int pad, GamepadButton button) {
    return ValidPad(pad) && button < GamepadButton::Count && State().pads[static_cast<size_t>(pad)].held[static_cast<size_t>(button)];
}
bool Input::GetGamepadButtonDown(int pad, GamepadButton button) {
    return ValidPad(pad) && button < GamepadButton::Count && State().pads[static_cast<size_t>(pad)].down[static_cast<size_t>(button)];
}
bool Input::GetGamepadButtonUp(int pad, GamepadButton button) {
    return ValidPad(pad) && button < GamepadButton::Count && State().pads[static_cast<size_t>(pad)].up[static_cast<size_t>(button)];
}
bool Input::GamepadConnected(int pad) { return ValidPad(pad) && State().pads[static_cast<size_t>(pad)].connected; }
float Input::WheelDelta() { return State().wheel; }

std::span<const PointerEvent> Input::PointerEventsThisFrame() { return State().framePointers; }
std::span<const PointerState> Input::Pointers() { return State().pointers; }
glm::vec2 Input::MousePosition() { return State().pointers.front().position; }
// On a screen 1080 high, y = 100 from the top becomes 980 from the bottom.
glm::vec2 Input::BottomLeftScreenPoint(glm::vec2 p) { return {p.x, static_cast<float>(Device::ScreenHeight()) - p.y}; }

bool Input::QuitRequested() { return State().quit; }
bool Input::FullscreenWanted() { return State().fullscreenWanted; }
// Reading clears the flag, so the first caller in a frame takes it. AdvanceFrame drops one that
// nobody read.
bool Input::ConsumeFullscreenToggle() {
    const bool t = State().fullscreenToggled;
    State().fullscreenToggled = false;
    return t;
}

void Input::Reset() {
    InputState& s = State();
    s = InputState{};
    // The fresh state has no pointers, so the mouse entry is put back for MousePosition.
    s.pointers.push_back(PointerState{kMousePointerId, {0, 0}, false});
}

}  // namespace engine
