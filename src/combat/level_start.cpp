/*
 * Remembers which scene EVENT_GAME_START was raised in, so a start counts just while that scene is
 * the active one.
 */
#include "combat/level_start.h"

#include "core/manager_event.h"
#include "engine/core/scene.h"

namespace Brasswick {

namespace {
bool started = false;
const engine::Scene* startedScene = nullptr;

void OnGameStart(const EventPayload&) {
    started = true;
    startedScene = &engine::SceneManager::ActiveScene();
}
void OnGameOver(const EventPayload&) { LevelStart::Reset(); }
}  // namespace

namespace LevelStart {
void Listen() {
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, &OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, &OnGameOver);
}
// The scene is compared by address, so a start noted in one scene does not carry over to the next.
bool HasStarted() { return started && startedScene == &engine::SceneManager::ActiveScene(); }
void Reset() {
    started = false;
    startedScene = nullptr;
}
}  // namespace LevelStart

}  // namespace Brasswick
