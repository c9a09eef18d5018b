#pragma once
// Keeps a save the storage refused (busy, read-only, full) until it is written: the store holds
// the newest record as pending, and this tries it again with back-off from the frame (each try
// answers at once), tells the player once per spell of failures, and presses on at exit.
//
//   SaveKeeper::Saved(GameDataStore::Write(store, record));  // after every save
//   SaveKeeper::Tick(engine::Time::unscaledTime());           // every frame (Install does it)
#include <string>

#include "engine/prefs/preference_store.h"

namespace engine {
class Engine;
}

namespace Brasswick {

namespace SaveKeeper {
inline constexpr double kFirstRetrySeconds = 0.5;
inline constexpr double kLongestRetrySeconds = 8;
inline constexpr double kExitGraceSeconds = 10;
inline constexpr float kToastSeconds = 3.0f;

// The player's words for a problem, and for the save that worked after one.
std::string ToastText(engine::WriteProblem problem);
inline constexpr const char* kSavedAgainText = "Progress saved";

// Adds the frame's retry to the engine (once).
void Install(engine::Engine& engine);
// How long the exit keeps trying a pending save.
void SetExitGrace(double seconds);

// After each attempt to store the record.
void Saved(const engine::WriteStatus& status);
// At the start: a store that can be read but not written is announced, though nothing waits yet.
void CheckAtStart();
// A retry when one is due, and the toast when one is owed and a toast manager is there.
void Tick(double now);

bool Pending();
// The problem of the spell going on; ok when none.
const engine::WriteStatus& Problem();
double NextAttemptAt();

// At exit: tries a pending save until it is written or the grace is over, waiting between tries.
// "" when everything is stored; otherwise what the player has to be told.
std::string FinishAtExit();
}  // namespace SaveKeeper

}  // namespace Brasswick
