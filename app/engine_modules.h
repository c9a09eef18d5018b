#pragma once
// The engine modules the program runs with.
namespace engine {
class Engine;
}

namespace brasswick_app {

struct ModuleOptions {
    bool headless = false;
    int screenWidth = 540;
    int screenHeight = 960;
};

// The engine's systems: input, tweens, physics, navigation, animation, audio, interface, drawing.
void InstallEngineSystems(engine::Engine& engine, const ModuleOptions& options);
// One raw platform event (an SDL_Event) for the input module.
void ForwardPlatformEvent(const void* platformEvent);
// Whether the player asked for full screen to change this frame, and what they want now.
bool ConsumeFullscreenToggle(bool& wantFullscreen);

}  // namespace brasswick_app
