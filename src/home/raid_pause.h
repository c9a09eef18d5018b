#pragma once
// The raid's pause. The skill choice holds the game still while it is open; the game runs again
// once no holder is left. Holders are kept by handle, so one destroyed without letting go (a scene
// load) no longer counts. Other raid popups (the next-wave banner) move on unscaled time and never
// touch the pause, so the two cannot undo each other in any order of opening and closing.
namespace engine {
class Object;
}

namespace Brasswick::RaidPause {

// The engine's time scale goes to 0 while `holder` holds; holding twice is holding once.
void Hold(engine::Object* holder);
// Lets go; the time scale returns to 1 when nobody holds any more.
void Release(engine::Object* holder);
// Someone alive holds the game still.
bool IsHeld();

}  // namespace Brasswick::RaidPause
