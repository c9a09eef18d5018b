#include "app/game.h"

namespace Brasswick {

Game::Game(const GameStartOptions& options, const std::function<void(engine::Engine&)>& installSystems)
    : engine_(std::make_unique<engine::Engine>()) {
    if (installSystems) installSystems(*engine_);
    StartGame(*engine_, options);
}

std::string Game::Stop() {
    if (stopped_) return "";
    stopped_ = true;
    return StopGame(*engine_);
}

Game::~Game() {
    Stop();  // saves before anything goes
    engine_->Shutdown();
    engine_.reset();  // the game's state, in reverse order of making
}

}  // namespace Brasswick
