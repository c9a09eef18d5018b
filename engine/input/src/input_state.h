#pragma once
// The one input state of the process; the input system advances it once per frame.
#include <array>
#include <bitset>
#include <vector>

#include "engine/input/input.h"

namespace engine::input_detail {

inline constexpr int kMaxPads = 4;

struct PadState {
    bool connected = false;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
    std::bitset<static_cast<size_t>(GamepadButton::Count)> held, down, up;
};

struct QueuedKey {
    Key key;
    bool down;
};
struct QueuedPadButton {
    int pad;
    GamepadButton button;
    bool down;
};

struct InputState {
    // Fed since the last frame began.
    std::vector<PointerEvent> pendingPointers;
    std::vector<QueuedKey> pendingKeys;
    std::vector<QueuedPadButton> pendingPadButtons;
    float pendingWheel = 0;

    // This frame.
    std::vector<PointerEvent> framePointers;
    std::vector<PointerState> pointers;  // [0] is the mouse
    std::bitset<static_cast<size_t>(Key::Count)> held, down, up;
    std::array<PadState, kMaxPads> pads{};
    float wheel = 0;
    bool quit = false;
    bool fullscreenWanted = false;
    bool fullscreenToggled = false;
};

InputState& State();
// Applies what was fed: called by the input system at the start of each frame.
void AdvanceFrame();

}  // namespace engine::input_detail
