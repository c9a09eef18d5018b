#include "data/data_use_in_game.h"

#include "core/ez.h"
#include "core/json_helper.h"
#include "core/save_game.h"
#include "data/game_data_store.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/prefs/preferences.h"

namespace Brasswick {

std::unique_ptr<GameData> DataUseInGame::gameData;
engine::Handle<DataUseInGame> DataUseInGame::instance;
bool DataUseInGame::afterBattle = false;
bool DataUseInGame::isWin = false;
std::vector<ConquerLevelData> DataUseInGame::listLevelData;

void DataUseInGame::LoadData() {
    engine::PreferenceStore& store = engine::Preferences::Current();
    std::optional<GameData> stored = GameDataStore::Read(store);
    GameData record = stored ? std::move(*stored) : GameData();
    if (stored) {
        SaveGame::Sound = record.sound;
        SaveGame::Music = record.music;
    }
    // Overwrite in place so that references to the record stay valid across loads.
    if (gameData)
        *gameData = std::move(record);
    else
        gameData = std::make_unique<GameData>(std::move(record));
}

void DataUseInGame::SaveData() {
    if (!gameData) {
        Ez::LogError("DataUseInGame: SaveData before LoadData; nothing written");
        return;
    }
    GameDataStore::Write(engine::Preferences::Current(), *gameData);
}

std::string DataUseInGame::LoadFileData(std::string_view path) {
    if (engine::Resources::Exists(path, {".json", ".txt"}))
        if (std::optional<std::string> text = engine::Resources::LoadText(path)) return std::move(*text);
    Ez::LogError("File " + std::string(path) + " not found");
    return "";
}

void DataUseInGame::LoadConquerLevelData() {
    const std::string text = LoadFileData("LevelData");
    listLevelData.clear();
    if (text.empty()) return;
    if (auto rows = JsonHelper::GetJsonList<ConquerLevelData>(text)) listLevelData = std::move(*rows);
}

void DataUseInGame::ResetNewItem() {
    if (!gameData) return;
    gameData->currentNewItemID = -1;
    gameData->newItemProgress = 0;
}

void DataUseInGame::Awake() {
    if (DataUseInGame* older = instance.Get(); older && older != this) engine::Destroy(older->gameObject());
    instance = this;
    if (!gachaDataPath.empty())
        if (std::optional<GachaData> loaded = GachaData::Load(gachaDataPath)) gachaData = std::move(*loaded);
    // The conquest battle reads the level table without loading it itself.
    LoadConquerLevelData();
}

void DataUseInGame::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || !gameData) return;
    SaveData();
    // The app may be killed in the background: make the save survive power loss as well.
    engine::Preferences::Current().Flush();
}

}  // namespace Brasswick
