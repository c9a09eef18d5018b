#pragma once
// The player record in the preference store: one JSON text under "gamedata".
#include <optional>
#include <string>
#include <string_view>

#include "data/game_data.h"
#include "engine/prefs/preference_store.h"

namespace Brasswick {

namespace GameDataStore {
inline constexpr const char* kKey = "gamedata";
// A stored text that cannot be read is kept here before the game starts over from a new record.
// One fixed key, so that loading the same broken text again does not pile up copies; a later,
// different broken text replaces the earlier one.
inline constexpr const char* kBackupKey = "gamedata_backup";

std::string ToText(const GameData& data);

// The stored record, repaired; none when nothing is stored. A text that is not a JSON object is
// kept under kBackupKey and gives a new default record. A text with fields of the wrong type is
// also kept there, and the fields that did read are kept.
std::optional<GameData> Read(engine::PreferenceStore& store);
void Write(engine::PreferenceStore& store, const GameData& data);
}  // namespace GameDataStore

}  // namespace Brasswick
