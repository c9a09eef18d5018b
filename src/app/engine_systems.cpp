/*
 * Installs the engine's systems on one engine in a fixed sequence, with the headless option
 * deciding which of them touch devices.
 */
#include "app/engine_systems.h"

#include "engine/anim/register.h"
#include "engine/anim/skeleton2d/skeleton2d_system.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input_adapter.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui.h"

namespace Brasswick {

void InstallEngineSystems(engine::Engine& engine, const EngineSystemsOptions& options) {
    engine::InstallInput(engine);
    if (!options.headless) engine::OpenConnectedGamepads();
    engine::InstallTweens(engine);
    engine::InstallPhysics(engine);
    engine::InstallNav(engine);
    engine::InstallAnim(engine);
    engine::skeleton2d::InstallSkeleton2d(engine);
    engine::InstallAudio(engine, !options.headless);
    // Headless, only the interface's drawing system is left out; layout and pointer handling still
    // run, against the screen size given in the options.
    engine::InstallUi(engine, !options.headless, options.screenWidth, options.screenHeight);
    engine::InstallRender(engine, options.headless ? engine::RenderMode::Off : engine::RenderMode::OpenGL);
}

}  // namespace Brasswick
