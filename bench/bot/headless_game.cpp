#include "headless_game.h"

#include "engine/anim/register.h"
#include "engine/anim/skeleton2d/skeleton2d_system.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui.h"

namespace bench {

void InstallHeadlessSystems(engine::Engine& engine) {
    engine::InstallInput(engine);
    engine::InstallTweens(engine);
    engine::InstallPhysics(engine);
    engine::InstallNav(engine);
    engine::InstallAnim(engine);
    engine::skeleton2d::InstallSkeleton2d(engine);
    engine::InstallAudio(engine, false);
    engine::InstallUi(engine, false, 540, 960);
    engine::InstallRender(engine, engine::RenderMode::Counting);
}

}  // namespace bench
