#pragma once
// What the program needs from the game: its component types, its start and its first scene.
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace Brasswick {

struct GameStartOptions {
    std::string dataDir;  // preferences and local service files
    uint64_t seed = 1;
    bool headless = false;
    bool autoplay = false;
    int levels = 0;  // with autoplay: quit after this many finished levels (0: never)
};

// Registers every game component type, so documents can name them.
void RegisterGameComponents();
// Called once the engine exists and before the first scene loads.
void StartGame(engine::Engine& engine, const GameStartOptions& options);
// Called after the last frame, before the engine goes away.
void StopGame(engine::Engine& engine);
// The scene the program opens without --scene.
const char* StartSceneName();
// True once the game asks the program to quit (the bot finished its levels, for example).
bool QuitRequested();

}  // namespace Brasswick
