/*
 * Converts the player record to JSON text and back, over a store the caller passes in. A read goes
 * through salvage, field reading and repair in that order; what they report as damage is gathered
 * into one log entry, and the raw text is then copied to the backup key.
 */
#include "data/game_data_store.h"

#include "core/ez.h"
#include "data/game_data_repair.h"
#include "engine/json/record.h"
#include "engine/json/salvage.h"

namespace Brasswick {

std::string GameDataStore::ToText(const GameData& data) { return engine::ToJsonText(data); }

std::optional<GameData> GameDataStore::Read(engine::PreferenceStore& store) {
    const std::string text = store.GetString(kKey, "");
    if (text.empty()) return std::nullopt;

    const engine::SalvagedJson salvaged = engine::SalvageJson(text);
    if (!salvaged.value.is_object()) {
        const std::string why = salvaged.notes.empty() ? "not a JSON object" : salvaged.notes;
        Ez::LogError("GameData: stored record cannot be read (" + why + "); kept under " + kBackupKey +
                     ", starting a new record");
        store.SetString(kBackupKey, text);
        return GameData();
    }

    // A field the text lacks keeps what this starting record holds, and the repair below then runs
    // over those fields too.
    GameData data = GameData::WithoutTables();
    engine::JsonReadContext ctx;
    ctx.lenientNumbers = true;
    engine::ReadJsonValue(salvaged.value, data, ctx);
    std::string problems;
    if (!salvaged.complete) problems += "text: " + salvaged.notes + "\n";
    // Without it the player would start over at level 1 with no trace of where they were.
    if (!salvaged.value.contains("userLevel")) problems += "userLevel: missing, level 1\n";
    if (!ctx.errors.empty()) problems += ctx.ErrorText() + "\n";
    // Takes only repairs that dropped or altered a stored value. Filling a gap, such as a missing
    // booster level, adds nothing here and so causes no backup by itself.
    std::vector<std::string> lost;
    RepairGameData(data, &lost);
    for (const std::string& line : lost) problems += line + "\n";
    if (!problems.empty()) {
        // Each entry above ends in a newline; the last is cut so the log does not end in a blank
        // line.
        problems.pop_back();
        Ez::LogError("GameData: stored record is damaged; what could be read is kept, the text is kept under " +
                     std::string(kBackupKey) + ":\n" + problems);
        // kKey still holds the damaged text, and the next Write replaces it, so the copy is made
        // now.
        store.SetString(kBackupKey, text);
    }
    return data;
}

engine::WriteStatus GameDataStore::Write(engine::PreferenceStore& store, const GameData& data) {
    return store.SetString(kKey, ToText(data));
}

}  // namespace Brasswick
