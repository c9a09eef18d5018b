/*
 * Installs the system that advances input state from BeginFrame; a repeated install resets input
 * and action defaults but adds no second system.
 */
#include "engine/core/engine.h"
#include "engine/input/action_map.h"
#include "engine/input/input.h"
#include "input_state.h"

namespace engine {
namespace {
class InputSystem final : public System {
public:
    void BeginFrame() override { input_detail::AdvanceFrame(); }
};
}  // namespace

void InstallInput(Engine& engine) {
    Input::Reset();
    InputActions::ResetToDefaults();
    if (!engine.FindSystem<InputSystem>()) engine.EmplaceSystem<InputSystem>(-1000);
}

}  // namespace engine
