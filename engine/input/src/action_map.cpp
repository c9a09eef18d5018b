/*
 * Answers named two-axis actions from a table of bindings kept per engine. ReadAxis2D looks up the
 * name, adds held key groups and stick readings into one vector and limits its length to 1.
 * Devices are read through Input at the moment of the call, so only the bindings and their enabled
 * flags are stored here.
 */
#include "engine/input/action_map.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <map>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "input_state.h"

namespace engine {
namespace {
// The running engine's actions; each starts with the default move.
struct ActionMap {
    std::map<std::string, Axis2DBinding, std::less<>> actions{{"Move", InputActions::DefaultMoveBinding()}};
};
std::map<std::string, Axis2DBinding, std::less<>>& Actions() { return EngineLocal<ActionMap>().actions; }

bool AnyHeld(const std::vector<Key>& keys) {
    return std::any_of(keys.begin(), keys.end(), [](Key k) { return Input::GetKey(k); });
}

// A stick with its dead zone removed and rescaled, so a push just past it starts near zero.
glm::vec2 ReadStick(GamepadAxis ax, GamepadAxis ay, float deadZone) {
    glm::vec2 best{0.0f};
    for (int pad = 0; pad < input_detail::kMaxPads; ++pad) {
        if (!Input::GamepadConnected(pad)) continue;
        // Pads report y positive down; actions are y up.
        glm::vec2 v{Input::GetGamepadAxis(pad, ax), -Input::GetGamepadAxis(pad, ay)};
        const float len = glm::length(v);
        if (len <= deadZone) continue;
        // With a dead zone of 0.15, a push of 0.575 gives 0.425 / 0.85 = 0.5. The dead zone must
        // stay below 1, and the cap is for corners, where the raw length can pass 1.
        const float scaled = std::min(1.0f, (len - deadZone) / (1.0f - deadZone));
        v *= scaled / len;
        if (glm::length(v) > glm::length(best)) best = v;
    }
    return best;
}
}  // namespace

Axis2DBinding InputActions::DefaultMoveBinding() {
    Axis2DBinding b;
    b.up = {Key::W, Key::Up};
    b.down = {Key::S, Key::Down};
    b.left = {Key::A, Key::Left};
    b.right = {Key::D, Key::Right};
    b.leftStick = true;
    return b;
}

void InputActions::DefineAxis2D(std::string name, Axis2DBinding binding) {
    // Overrides whatever the caller left in the binding, so redefining a disabled action switches
    // it on.
    binding.enabled = true;
    Actions()[std::move(name)] = std::move(binding);
}

void InputActions::SetEnabled(std::string_view name, bool enabled) {
    if (auto it = Actions().find(name); it != Actions().end()) it->second.enabled = enabled;
}
bool InputActions::IsEnabled(std::string_view name) {
    auto it = Actions().find(name);
    return it != Actions().end() && it->second.enabled;
}
bool InputActions::IsDefined(std::string_view name) { return Actions().find(name) != Actions().end(); }

void InputActions::ResetToDefaults() {
    Actions().clear();
    Actions().emplace("Move", DefaultMoveBinding());
}

glm::vec2 InputActions::ReadAxis2D(std::string_view name) {
    auto it = Actions().find(name);
    if (it == Actions().end() || !it->second.enabled) return {0, 0};
    const Axis2DBinding& b = it->second;
    glm::vec2 keys{0.0f};
    // A group counts once however many of its keys are held, and opposite groups cancel out.
    if (AnyHeld(b.right)) keys.x += 1;
    if (AnyHeld(b.left)) keys.x -= 1;
    if (AnyHeld(b.up)) keys.y += 1;
    if (AnyHeld(b.down)) keys.y -= 1;
    glm::vec2 v = keys;
    if (b.leftStick) v += ReadStick(GamepadAxis::LeftX, GamepadAxis::LeftY, b.deadZone);
    if (b.rightStick) v += ReadStick(GamepadAxis::RightX, GamepadAxis::RightY, b.deadZone);
    const float len = glm::length(v);
    // Right and up together give (1, 1), which becomes about (0.71, 0.71). Shorter vectors are
    // left alone, so a half push stays a half push.
    return len > 1.0f ? v / len : v;
}

}  // namespace engine
