#include "engine_modules.h"

#include "engine/core/engine.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/render/register.h"

#if BRASSWICK_HAS_INPUT
#include "engine/input/input.h"
#include "engine/input/sdl_input_adapter.h"
#endif
#if BRASSWICK_HAS_TWEEN
#include "engine/tween/tween_system.h"
#endif
#if BRASSWICK_HAS_PHYSICS
#include "engine/physics/register.h"
#endif
#if BRASSWICK_HAS_NAV
#include "engine/nav/register.h"
#endif
#if BRASSWICK_HAS_ANIM
#include "engine/anim/register.h"
#include "engine/anim/skeleton2d/skeleton2d_system.h"
#endif
#if BRASSWICK_HAS_AUDIO
#include "engine/audio/audio.h"
#include "engine/audio/register.h"
#endif
#if BRASSWICK_HAS_UI
#include "engine/ui/register.h"
#include "engine/ui/ui.h"
#endif

namespace brasswick_app {

void InstallEngineSystems(engine::Engine& engine, const ModuleOptions& options) {
#if BRASSWICK_HAS_INPUT
    engine::InstallInput(engine);
    if (!options.headless) engine::OpenConnectedGamepads();
#endif
#if BRASSWICK_HAS_TWEEN
    engine::InstallTweens(engine);
#endif
#if BRASSWICK_HAS_PHYSICS
    engine::InstallPhysics(engine);
#endif
#if BRASSWICK_HAS_NAV
    engine::InstallNav(engine);
#endif
#if BRASSWICK_HAS_ANIM
    engine::InstallAnim(engine);
    engine::skeleton2d::InstallSkeleton2d(engine);
#endif
#if BRASSWICK_HAS_AUDIO
    engine::InstallAudio(engine, !options.headless);
#endif
#if BRASSWICK_HAS_UI
    engine::InstallUi(engine, !options.headless, options.screenWidth, options.screenHeight);
#endif
    engine::InstallRender(engine, options.headless ? engine::RenderMode::Off : engine::RenderMode::OpenGL);
}

void ForwardPlatformEvent([[maybe_unused]] const void* platformEvent) {
#if BRASSWICK_HAS_INPUT
    engine::HandleSdlEvent(platformEvent);
#endif
}

bool ConsumeFullscreenToggle([[maybe_unused]] bool& wantFullscreen) {
#if BRASSWICK_HAS_INPUT
    if (!engine::Input::ConsumeFullscreenToggle()) return false;
    wantFullscreen = engine::Input::FullscreenWanted();
    return true;
#else
    return false;
#endif
}

}  // namespace brasswick_app
