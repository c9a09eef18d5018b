#pragma once
// Keys and gamepad controls in the engine's own terms, so game code never sees SDL codes.
#include <cstdint>

namespace engine {

enum class Key : uint16_t {
    Unknown = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Up, Down, Left, Right,
    Space, Enter, Escape, Backspace, Tab, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

enum class GamepadButton : uint8_t {
    South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};

// Pointer ids: the mouse is 0, touches are 1 and up (in the order fingers went down).
inline constexpr int kMousePointerId = 0;

enum class PointerPhase : uint8_t { Down, Move, Up, Cancel };
// Which mouse button; touches are always Primary.
enum class PointerButton : uint8_t { Primary, Secondary, Middle };

}  // namespace engine
