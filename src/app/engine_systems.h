#pragma once
// The engine's systems a game runs with, the same for the program, the tests and the benchmarks:
// input, tweens, physics, navigation, animation, audio, interface and drawing.
namespace engine {
class Engine;
}

namespace Brasswick {

struct EngineSystemsOptions {
    bool headless = false;  // no window: no pads, no sound device, no GL, no drawing work
    int screenWidth = 540;
    int screenHeight = 960;
};

void InstallEngineSystems(engine::Engine& engine, const EngineSystemsOptions& options);

}  // namespace Brasswick
