#pragma once
// Whether the current level has started (EVENT_GAME_START seen since the last load or game over),
// for weapons set up after the start that would otherwise wait for it forever.
namespace Brasswick {

namespace LevelStart {
// Listens to the bus (idempotent); call before relying on HasStarted.
void Listen();
bool HasStarted();
void Reset();
}  // namespace LevelStart

}  // namespace Brasswick
