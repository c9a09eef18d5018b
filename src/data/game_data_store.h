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

// The stored record, repaired; none when nothing is stored. The text is read as far as it goes:
// junk after the record is ignored, NaN reads as null, a record that breaks off keeps the fields
// before the break. A field that does not read keeps its default (null included); a fraction
// where an integer belongs is cut toward zero (4.7 -> 4), an integer beyond int is clamped. Any
// of these, or a missing userLevel, keeps the text under kBackupKey and logs what happened. Only
// a text in which no JSON object can be found gives a new default record (the text kept too).
std::optional<GameData> Read(engine::PreferenceStore& store);
// Whether the text reached storage; when not, the store keeps it pending.
engine::WriteStatus Write(engine::PreferenceStore& store, const GameData& data);
}  // namespace GameDataStore

}  // namespace Brasswick
