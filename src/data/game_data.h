#pragma once
// The one record of the player's progress, saved as JSON under the preference key "gamedata".
// Fields are public and are written in declared order, which is also the key order of the text.
#include <optional>
#include <string>
#include <vector>

#include "data/achievement.h"
#include "data/battle_pass_slots.h"
#include "data/equipment_data.h"
#include "data/game_data_defaults.h"
#include "data/player_items.h"
#include "data/quest_stats.h"
#include "data/raid_progress.h"
#include "data/tut_type.h"

namespace Brasswick {

class GameData {
public:
    int userGold = 0;
    int userTicket = 0;  // no feature changes it
    int userDiamond = 0;
    int userLevel = 1;  // the level to play next
    int selectedBodyID = 0;
    int selectedHeadID = -1;  // -1: no hat
    std::string havingBody = "0";  // owned body ids, decimal, joined by ","
    std::string havingHead;        // owned hat ids; empty when none
    std::vector<AdsItem> listAdsItem;
    int newItemProgress = 0;
    int currentNewItemID = -1;
    // [0] damage, [1] health, [2] one more squad member. Always three after a load.
    std::vector<int> boosterLevel = std::vector<int>(GameDataDefaults::kBoosterCount, 1);
    std::vector<LandData> landDatas;
    float damageScale = 1;
    float hpScale = 1;
    StorageData storageData;
    std::vector<CurrentEquipmentData> currentEquipment = GameDataDefaults::EquipmentSlots();
    std::vector<ConquerBuildingData> conquerDatas;
    int boatProcess = 0;
    int currentArea = 1;
    int currentTile = 0;
    int currentConquerLevel = 0;
    bool tutBuilding = false;
    bool tutBoat = false;
    bool tutGameplay = false;
    bool tutIslandHome = false;
    bool showRate = true;
    std::string lastTimeRate;
    int mapProgress = 0;
    std::vector<TutType> listTut;
    std::vector<CharacterData> listCharacterData = std::vector<CharacterData>(1);
    TutType currentTut = TutType::GAME_START;
    std::vector<std::string> listNormalMap;
    std::vector<std::string> listBonusMap = GameDataDefaults::BonusMaps();
    std::vector<std::string> listAlphabetMap = GameDataDefaults::AlphabetMaps();
    std::vector<std::string> listRaidMap = GameDataDefaults::RaidMaps();
    std::vector<std::string> listBossMap = GameDataDefaults::BossMaps();
    std::vector<std::string> tempListNormalMap = listNormalMap;
    std::vector<std::string> tempListBonusMap = listBonusMap;
    std::vector<std::string> tempListAlphabetMap = listAlphabetMap;
    std::vector<std::string> tempListRaidMap = listRaidMap;
    std::vector<std::string> tempListBossMap = listBossMap;
    QuestStats questStats;
    std::vector<RaidProgress> listRaidProgress = GameDataDefaults::Raids();
    bool music = true;
    bool sound = true;
    int leftTillGuarantee = 10;
    std::vector<BPRewordSlot> listBPSlot;
    std::vector<BPProgressSlot> listBPProgress;
    int currentBPLevel = 1;
    float currentBPProgress = 0;  // nothing changes it
    // Season end in local seconds since 0001-01-01 (local_time.h); double, still a JSON number.
    double endDateToSeconds = 0;
    std::vector<Achievement> listAchievement;
    bool isFreeGemClaimed = false;

    // A new player's record: the battle pass and achievements come from fresh reads of their
    // tables (empty without them), the season ends 30 days from now, and the master volume is 1.
    GameData();
    // The same defaults without reading tables or touching audio: the base a stored record is
    // read over (the repair step fills what the text lacks).
    static GameData WithoutTables();

    template <class F>
    void Fields(F& f) {
        f("userGold", userGold);
        f("userTicket", userTicket);
        f("userDiamond", userDiamond);
        f("userLevel", userLevel);
        f("selectedBodyID", selectedBodyID);
        f("selectedHeadID", selectedHeadID);
        f("havingBody", havingBody);
        f("havingHead", havingHead);
        f("listAdsItem", listAdsItem);
        f("newItemProgress", newItemProgress);
        f("currentNewItemID", currentNewItemID);
        f("boosterLevel", boosterLevel);
        f("landDatas", landDatas);
        f("damageScale", damageScale);
        f("hpScale", hpScale);
        f("storageData", storageData);
        f("currentEquipment", currentEquipment);
        f("conquerDatas", conquerDatas);
        f("boatProcess", boatProcess);
        f("currentArea", currentArea);
        f("currentTile", currentTile);
        f("currentConquerLevel", currentConquerLevel);
        f("tutBuilding", tutBuilding);
        f("tutBoat", tutBoat);
        f("tutGameplay", tutGameplay);
        f("tutIslandHome", tutIslandHome);
        f("showRate", showRate);
        f("lastTimeRate", lastTimeRate);
        f("mapProgress", mapProgress);
        f("listTut", listTut);
        f("listCharacterData", listCharacterData);
        f("currentTut", currentTut);
        f("listNormalMap", listNormalMap);
        f("listBonusMap", listBonusMap);
        f("listAlphabetMap", listAlphabetMap);
        f("listRaidMap", listRaidMap);
        f("listBossMap", listBossMap);
        f("tempListNormalMap", tempListNormalMap);
        f("tempListBonusMap", tempListBonusMap);
        f("tempListAlphabetMap", tempListAlphabetMap);
        f("tempListRaidMap", tempListRaidMap);
        f("tempListBossMap", tempListBossMap);
        f("questStats", questStats);
        f("listRaidProgress", listRaidProgress);
        f("music", music);
        f("sound", sound);
        f("leftTillGuarantee", leftTillGuarantee);
        f("listBPSlot", listBPSlot);
        f("listBPProgress", listBPProgress);
        f("currentBPLevel", currentBPLevel);
        f("currentBPProgress", currentBPProgress);
        f("endDateToSeconds", endDateToSeconds);
        f("listAchievement", listAchievement);
        f("isFreeGemClaimed", isFreeGemClaimed);
    }
    friend bool operator==(const GameData&, const GameData&) = default;

    // Booster costs: a level L costs L × 100 + 200.
    int GetHighestUpgradeLevel() const;
    int GetHighestUpgradeCost() const;
    int GetLowestUpgradeCost() const;
    // (high + low) × 100 + 200 from one walk: both start at the first level; a later level above
    // high becomes high, any other becomes low (the last such level, not the smallest).
    int GetHighestAndLowestUpgradeCost() const;
    int GetTotalUpgradeLevelCost() const;
    // At least five stored weapons of one type and one level below 3 (a merge is possible).
    bool CheckItem() const;
    // The first ads-unlocked hat with that id; null for none.
    AdsItem* GetAdsItem(int id);

private:
    struct NoTables {};
    explicit GameData(NoTables);
};

}  // namespace Brasswick
