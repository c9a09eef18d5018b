/*
 * Keeps a started flag together with the scene that was active when EVENT_GAME_START arrived, in
 * one record per engine. Game over clears both.
 */
#include "combat/level_start.h"

#include "core/manager_event.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace Brasswick {

namespace {
// Whether the running game's level has started, and in which scene.
struct LevelStartState {
    bool started = false;
    const engine::Scene* startedScene = nullptr;
};
LevelStartState& State() { return engine::EngineLocal<LevelStartState>(); }

void OnGameStart(const EventPayload&) {
    State().started = true;
    State().startedScene = &engine::SceneManager::ActiveScene();
}
void OnGameOver(const EventPayload&) { LevelStart::Reset(); }
}  // namespace

namespace LevelStart {
void Listen() {
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, &OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, &OnGameOver);
}
// Only compares addresses, never reading through the stored scene, so a start noted in one scene
// stops counting once another is active.
bool HasStarted() { return State().started && State().startedScene == &engine::SceneManager::ActiveScene(); }
void Reset() { State() = {}; }
}  // namespace LevelStart

}  // namespace Brasswick
