#pragma once
// The program's headless engine for bot benchmarks: every system the game needs, rendering only
// counted, no sound and no window.
namespace engine {
class Engine;
}

namespace bench {
void InstallHeadlessSystems(engine::Engine& engine);
}  // namespace bench
