/*
 * Sets up the game for a benchmark without a window, with the bot playing one level.
 * StartAutoplayGame installs the systems, then the bot, then starts the game and loads its first
 * scene; the caller runs the frames and later stops the game and the engine.
 */
#include "headless_game.h"

#include "app/engine_systems.h"
#include "app/game_entry.h"
#include "bot/autoplay.h"
#include "engine/anim/register.h"
#include "engine/core/scene.h"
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

void InstallHeadlessSystems(engine::Engine& engine) { Brasswick::InstallEngineSystems(engine, {true, 540, 960}); }

Brasswick::AutoplaySystem* StartAutoplayGame(engine::Engine& engine, const std::string& dataDir,
                                             std::shared_ptr<engine::PreferenceStore> preferences, std::FILE* lines) {
    using namespace Brasswick;
    InstallHeadlessSystems(engine);
    AutoplaySettings settings;
    settings.levels = 1;
    settings.out = lines;
    // The bot gets its own settings, so the level count of 1 is given both here and in the start
    // options below; change them together.
    AutoplaySystem* bot = Autoplay::Install(engine, settings);
    GameStartOptions options;
    options.dataDir = dataDir;
    options.headless = true;
    options.autoplay = true;
    options.levels = 1;
    options.firstScene = StartSceneName();
    options.preferences = std::move(preferences);
    StartGame(engine, options);
    engine::SceneManager::LoadScene(options.firstScene);
    return bot;
}

}  // namespace bench
