#pragma once
// The running engine's preference store, which the game reads and writes: the program installs the SQLite
// store of its data directory, tests an in-memory one.
#include <memory>

#include "engine/prefs/preference_store.h"

namespace engine {

namespace Preferences {
// The installed store; an in-memory store until one is installed.
PreferenceStore& Current();
void Use(std::shared_ptr<PreferenceStore> store);
}  // namespace Preferences

}  // namespace engine
