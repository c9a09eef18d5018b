/*
 * Moves the player record between memory and one key of the preference store as JSON text. Reading
 * parses the text, fills a record from it and repairs that record before returning it. Writing
 * serializes and stores the record as given, with no repair step.
 */
#include "data/game_data_store.h"

#include "core/ez.h"
#include "data/game_data_repair.h"
#include "engine/json/record.h"

namespace Brasswick {

std::string GameDataStore::ToText(const GameData& data) { return engine::ToJsonText(data); }

std::optional<GameData> GameDataStore::Read(engine::PreferenceStore& store) {
    const std::string text = store.GetString(kKey, "");
    if (text.empty()) return std::nullopt;

    engine::Json doc;
    std::string error;
    if (!engine::ParseJson(text, doc, &error) || !doc.is_object()) {
        // Valid JSON such as [] can parse without an error text, so the log line gets one here.
        if (error.empty()) error = "not a JSON object";
        Ez::LogError("GameData: stored record cannot be read (" + error + "); kept under " + kBackupKey +
                     ", starting a new record");
        store.SetString(kBackupKey, text);
        return GameData();
    }

    GameData data = GameData::WithoutTables();
    engine::JsonReadContext ctx;
    engine::ReadJsonValue(doc, data, ctx);
    if (!ctx.errors.empty()) {
        Ez::LogError("GameData: stored record has unreadable fields, kept under " + std::string(kBackupKey) +
                     ":\n" + ctx.ErrorText());
        store.SetString(kBackupKey, text);
    }
    // Runs last, so it also covers fields that failed to read.
    RepairGameData(data);
    return data;
}

void GameDataStore::Write(engine::PreferenceStore& store, const GameData& data) { store.SetString(kKey, ToText(data)); }

}  // namespace Brasswick
