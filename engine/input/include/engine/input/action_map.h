#pragma once
// Named actions read the same way from keys and gamepads. A two-axis action combines a gamepad
// stick with key groups and is normalised: diagonal keys give length 1, not 1.41.
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/keys.h"

namespace engine {

struct Axis2DBinding {
    std::vector<Key> up, down, left, right;
    bool leftStick = true;    // any connected pad's left stick
    bool rightStick = false;
    float deadZone = 0.15f;   // stick values inside this radius read as zero
    bool enabled = true;
};

namespace InputActions {
// Defines (or replaces) an action, enabled. "Move" exists from the start: WASD, arrows and the left
// stick. Names may group actions as a path of the game's choosing ("PlayerMove/Move").
void DefineAxis2D(std::string name, Axis2DBinding binding);
// A disabled action reads zero (a screen that owns an action switches it with its own life).
void SetEnabled(std::string_view name, bool enabled);
bool IsEnabled(std::string_view name);
bool IsDefined(std::string_view name);
// Right (+x) and up (+y), length at most 1; zero for an unknown or disabled name.
glm::vec2 ReadAxis2D(std::string_view name);
// The default "Move" binding.
Axis2DBinding DefaultMoveBinding();
void ResetToDefaults();
}  // namespace InputActions

}  // namespace engine
