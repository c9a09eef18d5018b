#pragma once
// What the program needs from the game: its component types, its start and its first scene.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Engine;
class PreferenceStore;
class LocalClock;
}

namespace Brasswick {

struct GameStartOptions {
    std::string dataDir;  // preferences and local service files
    uint64_t seed = 1;
    bool headless = false;
    bool autoplay = false;  // the bot plays (installed into the engine by StartGame)
    int levels = 0;  // with autoplay: quit after this many finished levels (0: never)
    int raid = -1;   // with autoplay: first play this raid from the raid menu (-1: none)
    // The scene the program opens. A scene document with "services": false (the galleries and
    // demos) runs without ads, consent and analytics.
    std::string firstScene;
    // Tests inject these; by default the preferences are <dataDir>/prefs.db and the clock is the
    // system's.
    std::shared_ptr<engine::PreferenceStore> preferences;
    std::shared_ptr<engine::LocalClock> clock;
    // How long the exit keeps trying a save the storage refused.
    double saveGraceSeconds = 10;
};

// Registers every component type, the engine's and the game's, so documents can name them.
void RegisterGameComponents();
// Called once the engine exists and before the first scene loads: installs the preferences, the
// clock and the seed, and loads the player record.
void StartGame(engine::Engine& engine, const GameStartOptions& options);
// After StartGame: why the bot cannot play raid `raid` from the menu with the loaded record (the
// raid is closed at its level, or there is no such raid); "" when it can, or when no raid is asked.
std::string AutoplayRaidProblem(int raid);
// Called after the last frame, before the engine goes away: stores the record (as leaving the app
// does) and flushes the preferences. A save still refused is tried for saveGraceSeconds; "" when
// the record is stored, otherwise the message for the player (the program then fails).
std::string StopGame(engine::Engine& engine);
// The scene the program opens without --scene.
const char* StartSceneName();
// True once the game asks the program to quit (the bot finished its levels, for example).
bool QuitRequested();
// The exit code the game asks for when it quits: 0, or non-zero when the bot could not play.
int ExitCode();

}  // namespace Brasswick
