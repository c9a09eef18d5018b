/*
 * Drives DataUseInGame::LoadData and SaveData over the fixture's text store and compares three
 * views of the result: the record in memory, the stored text and the SaveGame switches. Each test
 * loads before it touches the record, except the one that saves first on purpose. Text travels
 * from the record into the store on a save and back on a load, so a field lost in either direction
 * shows up as a difference. Some tests put hand-written JSON straight into the store to show what
 * a load makes of partial text.
 */
#include "data_fixture.h"
#include "engine/json/record.h"

using namespace Brasswick;

namespace {

class SaveLoadTest : public data_test::DataTest {
protected:
    // A record that differs from the defaults almost everywhere.
    static void Fill(GameData& d) {
        d.userGold = 12345;
        d.userDiamond = 77;
        d.userLevel = 42;
        d.selectedHeadID = 3;
        d.havingHead = "1,3";
        d.listAdsItem = {{3, 5, 2}};
        d.boosterLevel = {9, 4, 6};
        d.landDatas = {{0, 10}, {1, 25}};
        d.damageScale = 1.7f;
        d.hpScale = 1.1f;
        // The order of the two Add calls matters: the slot below takes listEquipment[1], and the
        // round trip test expects that entry to be the Turret.
        d.storageData.Add(WeaponType::Shotgun, 2);
        d.storageData.Add(WeaponType::Turret, 1);
        // Set before the slot takes its equipment from the list, so the entry is already marked
        // when it is assigned.
        d.storageData.listEquipment.back().isEquipped = true;
        d.currentEquipment[1].isLocked = false;
        d.currentEquipment[1].CurrentEquipment = d.storageData.listEquipment[1];
        d.conquerDatas = {{0, 12, "2026-02-28 10:00:00"}};
        d.listTut = {TutType::WAR, TutType::MERGE_CLOSE};
        d.currentTut = TutType::OPEN_RAID;
        // Needs a non-empty default list, since erasing begin() of an empty vector is undefined.
        // What remains is mapGold1 and mapGold2, so a load that appended to the defaults or kept
        // them would be noticed.
        d.tempListBonusMap.erase(d.tempListBonusMap.begin());
        d.questStats.nextDateToSeconds = 63912470400.0;
        d.questStats.listQuest[1] = {false, false, 2, 1, 4, 3, 450.5f};
        d.listRaidProgress[2].mapProgress = 3;
        d.music = false;
        // The battle pass and achievement lists are guarded because indexing or erasing in an
        // empty vector is undefined; with an empty list that field simply stays at its default.
        if (!d.listBPSlot.empty()) d.listBPSlot[0].isNormalClaimed = true;
        if (!d.listBPProgress.empty()) d.listBPProgress.erase(d.listBPProgress.begin());
        d.currentBPLevel = 2;
        d.endDateToSeconds = 63912470401.0;
        if (!d.listAchievement.empty()) d.listAchievement[0].currentProgress = 999;
        d.isFreeGemClaimed = true;
    }
};

TEST_F(SaveLoadTest, RoundTripGivesAnEqualRecord) {
    DataUseInGame::LoadData();
    Fill(*DataUseInGame::gameData());
    const GameData before = *DataUseInGame::gameData();
    DataUseInGame::SaveData();
    const std::string text = StoredText();

    // Dropping the record forces the next load to build one from the stored text, so no value can
    // survive merely by staying in memory.
    DataUseInGame::gameData().reset();
    DataUseInGame::LoadData();
    const GameData& after = *DataUseInGame::gameData();
    EXPECT_TRUE(after == before);
    // Writing the loaded record out again also catches a field that operator== does not compare.
    // The single checks below pin real values, in case both sides were wrong in the same way.
    EXPECT_EQ(GameDataStore::ToText(after), text);
    EXPECT_EQ(after.userGold, 12345);
    EXPECT_EQ(after.currentTut, TutType::OPEN_RAID);
    EXPECT_EQ(after.damageScale, 1.7f);
    EXPECT_EQ(after.questStats.nextDateToSeconds, 63912470400.0);
    EXPECT_EQ(after.endDateToSeconds, 63912470401.0);
    EXPECT_EQ(after.tempListBonusMap, (std::vector<std::string>{"mapGold1", "mapGold2"}));
    EXPECT_EQ(after.currentEquipment[1].CurrentEquipment.weaponType, WeaponType::Turret);
    EXPECT_FALSE(SaveGame::Get().Music);
    EXPECT_TRUE(SaveGame::Get().Sound);
}

TEST_F(SaveLoadTest, LoadingAgainDropsUnsavedChanges) {
    DataUseInGame::LoadData();
    DataUseInGame::gameData()->userGold = 100;
    DataUseInGame::SaveData();
    // This raw pointer is used again after the second load, which is valid because loading
    // overwrites the existing record instead of replacing it.
    GameData* record = DataUseInGame::gameData().get();
    record->userGold = 5000;
    record->listAchievement.clear();
    DataUseInGame::LoadData();
    EXPECT_EQ(DataUseInGame::gameData().get(), record) << "the record is overwritten in place";
    EXPECT_EQ(record->userGold, 100);
    EXPECT_FALSE(record->listAchievement.empty());
}

TEST_F(SaveLoadTest, StoredKeysFollowTheDeclaredOrder) {
    DataUseInGame::LoadData();
    DataUseInGame::SaveData();
    engine::Json doc;
    ASSERT_TRUE(engine::ParseJson(StoredText(), doc));
    std::vector<std::string> keys;
    // Relies on engine::Json iterating in the order of the text; a parser that sorted its keys
    // would not put userGold first.
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    // Must be an assertion that stops the test, because begin() + 4 below would run past the end
    // of a shorter list.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"userGold", "userTicket", "userDiamond", "userLevel"}));
    // Adding or removing a stored field changes this count, and a field added at the end changes
    // the last key too.
    EXPECT_EQ(keys.size(), 54u);
    EXPECT_EQ(keys.back(), "isFreeGemClaimed");
    const std::vector<std::string> slotKeys = {"id", "isLocked", "CurrentEquipment", "price"};
    std::vector<std::string> got;
    for (auto it = doc["currentEquipment"][0].begin(); it != doc["currentEquipment"][0].end(); ++it)
        got.push_back(it.key());
    EXPECT_EQ(got, slotKeys);
    // Enumerations are integers, the dates plain numbers.
    EXPECT_TRUE(doc["currentTut"].is_number_integer());
    EXPECT_TRUE(doc["questStats"]["currentChestType"].is_number_integer());
    EXPECT_TRUE(doc["endDateToSeconds"].is_number());
    EXPECT_TRUE(doc["questStats"]["nextDateToSeconds"].is_number());
}

TEST_F(SaveLoadTest, SaveBeforeAnyLoadWritesNothing) {
    store->SetString(GameDataStore::kKey, R"({"userGold":777,"userLevel":9})");
    // No record exists yet, so a save has nothing of the player's to write; the stored 777 must
    // survive and still load afterwards.
    DataUseInGame::SaveData();
    EXPECT_EQ(StoredText(), R"({"userGold":777,"userLevel":9})");
    EXPECT_TRUE(LoggedError("SaveData before LoadData"));
    DataUseInGame::LoadData();
    EXPECT_EQ(DataUseInGame::gameData()->userGold, 777);
}

TEST_F(SaveLoadTest, DatesKeepWholeSecondsThroughTheStoredText) {
    DataUseInGame::LoadData();
    // One second apart: a float cannot tell these apart, the record must.
    DataUseInGame::gameData()->endDateToSeconds = 63912470401.0;
    // Near 6.39e10 neighbouring floats lie 4096 apart, so 63912470401 and 63912470402 would both
    // become 63912468480. Doubles hold both exactly.
    DataUseInGame::gameData()->questStats.nextDateToSeconds = 63912470402.0;
    DataUseInGame::SaveData();
    DataUseInGame::LoadData();
    EXPECT_EQ(DataUseInGame::gameData()->endDateToSeconds, 63912470401.0);
    EXPECT_EQ(DataUseInGame::gameData()->questStats.nextDateToSeconds, 63912470402.0);
}

TEST_F(SaveLoadTest, AbsentFieldsKeepTheirDefaults) {
    store->SetString(GameDataStore::kKey, R"({"userGold":5,"userLevel":3,"sound":false})");
    DataUseInGame::LoadData();
    const GameData& d = *DataUseInGame::gameData();
    EXPECT_EQ(d.userGold, 5);
    EXPECT_EQ(d.userLevel, 3);
    EXPECT_EQ(d.leftTillGuarantee, 10);
    EXPECT_EQ(d.listRaidProgress.size(), 6u);
    EXPECT_EQ(d.tempListBossMap, GameDataDefaults::BossMaps());
    // The stored false reaches SaveGame through the load, while music, absent from the text,
    // arrives as true.
    EXPECT_FALSE(SaveGame::Get().Sound);
    EXPECT_TRUE(SaveGame::Get().Music);
}

TEST_F(SaveLoadTest, SoundSwitchesAreNotTouchedByANewRecord) {
    // This test stores no text before loading, so the defaults of a fresh record must not
    // overwrite a switch that was already set, unlike values read from stored text.
    SaveGame::Get().Sound = false;
    DataUseInGame::LoadData();
    EXPECT_FALSE(SaveGame::Get().Sound);
}

}  // namespace
