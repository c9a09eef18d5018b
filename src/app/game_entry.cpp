#include "app/game_entry.h"

#include "combat/id_component.h"
#include "core/core_game.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<CoreGame>("CoreGame");
    engine::ComponentRegistry::Register<IDComponent>("IDComponent");
}

void StartGame(engine::Engine&, const GameStartOptions&) {}
void StopGame(engine::Engine&) {}
const char* StartSceneName() { return "Start"; }
bool QuitRequested() { return false; }

}  // namespace Brasswick
