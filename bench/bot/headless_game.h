#pragma once
// The program's headless engine for bot benchmarks: every system the game needs, rendering only
// counted, no sound and no window.
#include <cstdio>
#include <memory>
#include <string>

namespace engine {
class Engine;
class PreferenceStore;
}  // namespace engine
namespace Brasswick {
class AutoplaySystem;
}

namespace bench {
void InstallHeadlessSystems(engine::Engine& engine);

// Starts the game headless from its start scene with the bot playing one level, as
// `brasswick --headless --autoplay --levels 1` does; the bot's lines go to `lines`.
Brasswick::AutoplaySystem* StartAutoplayGame(engine::Engine& engine, const std::string& dataDir,
                                             std::shared_ptr<engine::PreferenceStore> preferences, std::FILE* lines);
}  // namespace bench
