/*
 * Keeps the player record and the conquest level table in one engine-held struct, which the static
 * accessors return by reference so that scenes share one state. LoadData fills the record from the
 * preference store and SaveData writes it back, so a load has to come first. Awake makes the
 * newest component the current one and reads its tables; losing focus saves and flushes.
 */
#include "data/data_use_in_game.h"

#include "core/ez.h"
#include "core/json_helper.h"
#include "core/save_game.h"
#include "data/game_data_store.h"
#include "data/save_keeper.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/prefs/preferences.h"

namespace Brasswick {

namespace {
// The running game's player record and what goes with it across scenes.
struct GameRecord {
    std::unique_ptr<GameData> gameData;
    engine::Handle<DataUseInGame> instance;
    bool afterBattle = false;
    bool isWin = false;
    std::vector<ConquerLevelData> listLevelData;
};
GameRecord& Record() { return engine::EngineLocal<GameRecord>(); }
}  // namespace

std::unique_ptr<GameData>& DataUseInGame::gameData() { return Record().gameData; }
engine::Handle<DataUseInGame>& DataUseInGame::instance() { return Record().instance; }
bool& DataUseInGame::afterBattle() { return Record().afterBattle; }
bool& DataUseInGame::isWin() { return Record().isWin; }
std::vector<ConquerLevelData>& DataUseInGame::listLevelData() { return Record().listLevelData; }

void DataUseInGame::LoadData() {
    engine::PreferenceStore& store = engine::Preferences::Current();
    std::optional<GameData> stored = GameDataStore::Read(store);
    GameData record = stored ? std::move(*stored) : GameData();
    // Moving the value out leaves the optional engaged, so this still tells a stored record from a
    // new one. With nothing stored, the sound settings stay as they are.
    if (stored) {
        SaveGame::Get().Sound = record.sound;
        SaveGame::Get().Music = record.music;
    }
    // Overwrite in place so that references to the record stay valid across loads.
    if (gameData())
        *gameData() = std::move(record);
    else
        gameData() = std::make_unique<GameData>(std::move(record));
}

void DataUseInGame::SaveData() {
    if (!gameData()) {
        Ez::LogError("DataUseInGame: SaveData before LoadData; nothing written");
        return;
    }
    SaveKeeper::Saved(GameDataStore::Write(engine::Preferences::Current(), *gameData()));
}

std::string DataUseInGame::LoadFileData(std::string_view path) {
    // A file that exists but cannot be read falls through to the same error and "".
    if (engine::Resources::Exists(path, {".json", ".txt"}))
        if (std::optional<std::string> text = engine::Resources::LoadText(path)) return std::move(*text);
    Ez::LogError("File " + std::string(path) + " not found");
    return "";
}

void DataUseInGame::LoadConquerLevelData() {
    const std::string text = LoadFileData("LevelData");
    // Cleared before parsing, so a missing or unreadable table leaves no levels rather than the
    // previous ones.
    listLevelData().clear();
    if (text.empty()) return;
    if (auto rows = JsonHelper::GetJsonList<ConquerLevelData>(text)) listLevelData() = std::move(*rows);
}

void DataUseInGame::ResetNewItem() {
    if (!gameData()) return;
    gameData()->currentNewItemID = -1;
    gameData()->newItemProgress = 0;
}

void DataUseInGame::Awake() {
    // The comparison with this keeps a repeated Awake from destroying its own object.
    if (DataUseInGame* older = instance().Get(); older && older != this) engine::Destroy(older->gameObject());
    instance() = this;
    // If the load fails, the values from the scene stay in use.
    if (!gachaDataPath.empty())
        if (std::optional<GachaData> loaded = GachaData::Load(gachaDataPath)) gachaData = std::move(*loaded);
    // The conquest battle reads the level table without loading it itself.
    LoadConquerLevelData();
}

void DataUseInGame::OnApplicationFocus(bool hasFocus) {
    // Gaining focus needs no save, and before the first load there is no record to write.
    if (hasFocus || !gameData()) return;
    SaveData();
    // The app may be killed in the background: make the save survive power loss as well.
    engine::Preferences::Current().Flush();
}

}  // namespace Brasswick
