#pragma once
// The behaviour that holds the player record for every scene that needs it. The record and the
// conquest level table belong to the running game and outlive scenes; the behaviour itself is per
// scene, and a newer one destroys the object of the older.
//
//   DataUseInGame::LoadData();
//   DataUseInGame::gameData()->userGold += 50;
//   DataUseInGame::SaveData();
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/conquer_level_data.h"
#include "data/gacha_data.h"
#include "data/game_data.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace Brasswick {

class DataUseInGame : public engine::Component {
public:
    // The running game's record: null until the first LoadData; after that the same object,
    // overwritten by each load.
    static std::unique_ptr<GameData>& gameData();
    static engine::Handle<DataUseInGame>& instance();
    static bool& afterBattle();  // a conquest battle has just ended
    static bool& isWin();        // and was won
    static std::vector<ConquerLevelData>& listLevelData();

    // Machine ratios of the city: inline in the scene, or read from gachaDataPath when that is set.
    GachaData gachaData;
    std::string gachaDataPath = GachaData::kPath;

    template <class F>
    void Fields(F& f) {
        f("gachaData", gachaData);
        f("gachaDataPath", gachaDataPath);
    }

    // Replaces gameData with the stored record (repaired), or a new record when nothing is
    // stored. Unsaved changes are lost. A new record is not stored until the first save.
    static void LoadData();
    // Stores gameData now. Before any load there is nothing to store, and nothing is written.
    // A save the storage refuses stays pending and is tried again (SaveKeeper).
    static void SaveData();
    // The text resource at `path`, or "" with the error "File <path> not found".
    static std::string LoadFileData(std::string_view path);
    // listLevelData from the resource "LevelData".
    static void LoadConquerLevelData();
    static void ResetNewItem();

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
