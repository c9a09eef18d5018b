#pragma once
// One running game: it owns its engine and installs the game's state in order (preferences and
// the record for the data directory, remote configuration, analytics, ads, the timers), and on
// destruction saves first, then stops the services and tears the rest down in reverse. Two games
// are two of these, each on its own thread; a test gets a fresh game by making a new one.
#include <functional>
#include <memory>
#include <string>

#include "app/game_entry.h"
#include "engine/core/engine.h"

namespace Brasswick {

class Game {
public:
    // `installSystems` adds the engine modules (drawing, physics ...) before the game starts.
    explicit Game(const GameStartOptions& options, const std::function<void(engine::Engine&)>& installSystems = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    engine::Engine& engine() { return *engine_; }
    // Saves and stops the game (the destructor does it when nobody did): "" when the record is
    // stored, otherwise why it is not, for the program to report and fail with.
    std::string Stop();
    bool QuitRequested() const { return Brasswick::QuitRequested(); }
    int ExitCode() const { return Brasswick::ExitCode(); }

private:
    std::unique_ptr<engine::Engine> engine_;
    bool stopped_ = false;
};

}  // namespace Brasswick
