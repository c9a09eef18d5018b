/*
 * Checks how loading mends a stored player record. Most tests take the text of a new record,
 * damage its document through StoreEdited and let LoadData read and repair it; others store a
 * broken text directly. Lists with a fixed length are padded or cut, emptied map lists are
 * refilled, missing rows come from the tables, and values that are still good must survive. A text
 * that cannot be read in full is also kept under the backup key.
 */
#include "data/game_data_repair.h"
#include "data_fixture.h"
#include "engine/json/record.h"

using namespace Brasswick;

namespace {

class RepairTest : public data_test::DataTest {
protected:
    // The saved text of a new record with `edit` applied to its document.
    template <class Edit>
    void StoreEdited(Edit edit) {
        GameData fresh;
        engine::Json doc;
        // A failed ASSERT leaves only this helper, not the test that called it. The test would go
        // on and load a store this call has not written.
        ASSERT_TRUE(engine::ParseJson(GameDataStore::ToText(fresh), doc));
        edit(doc);
        store->SetString(GameDataStore::kKey, engine::DumpJson(doc));
    }
    const GameData& Load() {
        DataUseInGame::LoadData();
        return *DataUseInGame::gameData();
    }
};

struct BoosterCase {
    // The booster levels put into the document and the levels expected after the load.
    std::vector<int> stored, repaired;
};
class BoosterRepairTest : public RepairTest, public ::testing::WithParamInterface<BoosterCase> {};

TEST_P(BoosterRepairTest, BoostersAreAlwaysThree) {
    StoreEdited([&](engine::Json& d) { d["boosterLevel"] = GetParam().stored; });
    const GameData& d = Load();
    EXPECT_EQ(d.boosterLevel, GetParam().repaired);
    EXPECT_GT(d.GetTotalUpgradeLevelCost(), 0);
}

// Short lists are padded with level 1, so 7 becomes 7, 1, 1. Long ones lose their tail, so 2, 3,
// 4, 9 becomes 2, 3, 4. A list of the right length is left as it is.
INSTANTIATE_TEST_SUITE_P(Lengths, BoosterRepairTest,
                         ::testing::Values(BoosterCase{{}, {1, 1, 1}}, BoosterCase{{7}, {7, 1, 1}},
                                           BoosterCase{{4, 5}, {4, 5, 1}}, BoosterCase{{2, 3, 4, 9}, {2, 3, 4}},
                                           BoosterCase{{8, 8, 8}, {8, 8, 8}}));

TEST_F(RepairTest, MissingEquipmentSlotsTakeTheirDefaults) {
    StoreEdited([](engine::Json& d) {
        auto& slots = d["currentEquipment"];
        // This id and the unlocked slot 1 below differ from the defaults, so they show that the
        // repair keeps the slots it finds and fills in only what is missing.
        slots[0]["CurrentEquipment"]["id"] = 4;
        slots[1]["isLocked"] = false;
        // Each erase moves the later slots down by one, so erasing index 2 three times removes
        // slots 2, 3 and 4.
        slots.erase(2);
        slots.erase(2);
        slots.erase(2);
    });
    const GameData& d = Load();
    ASSERT_EQ(d.currentEquipment.size(), 5u);
    EXPECT_EQ(d.currentEquipment[0].CurrentEquipment.id, 4);
    EXPECT_FALSE(d.currentEquipment[1].isLocked);
    EXPECT_EQ(d.currentEquipment[2].id, 2);
    EXPECT_TRUE(d.currentEquipment[4].isLocked);
    EXPECT_EQ(d.currentEquipment[4].price, 5000);
}

TEST_F(RepairTest, ExtraEquipmentSlotsAreCutToFive) {
    StoreEdited([](engine::Json& d) {
        auto& slots = d["currentEquipment"];
        // Five slots become eight, and the load has to cut the last three off again.
        for (int i = 0; i < 3; ++i) slots.push_back(slots[4]);
    });
    EXPECT_EQ(Load().currentEquipment.size(), 5u);
}

TEST_F(RepairTest, EmptyListsThatReadersIndexAreRefilled) {
    StoreEdited([](engine::Json& d) {
        d["listCharacterData"] = engine::Json::array();
        d["questStats"]["listQuest"] = engine::Json::array();
        // As with the equipment slots, three erases at index 3 remove raids 3, 4 and 5.
        d["listRaidProgress"].erase(3);
        d["listRaidProgress"].erase(3);
        d["listRaidProgress"].erase(3);
        d["listBonusMap"] = engine::Json::array();
        d["listAlphabetMap"] = engine::Json::array();
        d["listRaidMap"] = engine::Json::array();
        d["listBossMap"] = engine::Json::array();
        d["tempListBossMap"] = engine::Json::array();
    });
    const GameData& d = Load();
    ASSERT_EQ(d.listCharacterData.size(), 1u);
    EXPECT_EQ(d.listCharacterData[0].playerLevel, 1);
    EXPECT_EQ(d.questStats.listQuest.size(), 3u);
    ASSERT_EQ(d.listRaidProgress.size(), 6u);
    // One of the raids put back. Its id is its index 4, while its name counts from 1.
    EXPECT_EQ(d.listRaidProgress[4].mapId, 4);
    EXPECT_EQ(d.listRaidProgress[4].mapName, "RAID 5");
    EXPECT_EQ(d.listBonusMap, GameDataDefaults::BonusMaps());
    EXPECT_EQ(d.listAlphabetMap, GameDataDefaults::AlphabetMaps());
    EXPECT_EQ(d.listRaidMap, GameDataDefaults::RaidMaps());
    EXPECT_EQ(d.listBossMap, GameDataDefaults::BossMaps());
    // Every boss map used: the rotation stays empty and level loading draws from the full list.
    EXPECT_TRUE(d.tempListBossMap.empty());
}

TEST_F(RepairTest, UnsafeMapNamesAreDroppedAndLogged) {
    StoreEdited([](engine::Json& d) {
        // Two plain names among three that carry a path: one with parent steps, one with a leading
        // slash and one with a backslash. Only map1 and map4 remain, in their old order.
        d["listAlphabetMap"] = {"map1", "../../prefs", "map4", "/etc/passwd", "a\\b"};
        d["tempListAlphabetMap"] = {"../x", "map4"};
        // Neither name is usable, so the list is empty after the check and is refilled with the
        // default boss maps.
        d["listBossMap"] = {"..", "C:boss"};
        d["tempListRaidMap"] = {"mapRaidNormal2", ""};
    });
    const GameData& d = Load();
    EXPECT_EQ(d.listAlphabetMap, (std::vector<std::string>{"map1", "map4"}));
    EXPECT_EQ(d.tempListAlphabetMap, (std::vector<std::string>{"map4"}));
    EXPECT_EQ(d.listBossMap, GameDataDefaults::BossMaps());
    EXPECT_EQ(d.tempListRaidMap, (std::vector<std::string>{"mapRaidNormal2"}));
    bool logged = false;
    // Dropping a name is logged as information and not as an error, so the search goes through
    // infos.
    for (const auto& line : infos) logged |= line.find("../../prefs") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(RepairTest, StorageIndexStaysAboveEveryStoredId) {
    StoreEdited([](engine::Json& d) {
        // The index is the next id to hand out. Starting from 2 with an id 6 in use, the fifth Add
        // would give 6 a second time, so the load raises the index to 6 + 1 = 7.
        d["storageData"] = {{"currentIndex", 2},
                            {"listEquipment",
                             {{{"id", 0}, {"isEquipped", false}, {"weaponType", 1}, {"equipmentLevel", 1}},
                              {{"id", 6}, {"isEquipped", false}, {"weaponType", 4}, {"equipmentLevel", 2}}}}};
    });
    // Taken as a copy, because Add changes the storage.
    GameData d = Load();
    EXPECT_EQ(d.storageData.currentIndex, 7);
    EXPECT_EQ(d.storageData.Add(WeaponType::Mine, 1).id, 7);
}

TEST_F(RepairTest, MissingBattlePassAndNewAchievementRowsComeFromTheTables) {
    StoreEdited([](engine::Json& d) {
        // Here the keys are gone altogether, unlike the tests above where the lists are present
        // but short or empty.
        d.erase("listBPSlot");
        d.erase("listBPProgress");
        d["currentBPLevel"] = 0;
        // Removing the last row stands for a table that has grown since the save. The claimed mark
        // on row 0 must survive when the missing row is added.
        d["listAchievement"].erase(d["listAchievement"].size() - 1);
        d["listAchievement"][0]["isClaimed"] = true;
    });
    const GameData& d = Load();
    const size_t rows = BPRewardData::GetListData().size();
    EXPECT_EQ(d.listBPSlot.size(), rows / 2);
    EXPECT_EQ(d.listBPProgress.size(), rows / 2);
    EXPECT_EQ(d.currentBPLevel, 1);
    const auto table = AchievementData::GetListData();
    ASSERT_EQ(d.listAchievement.size(), table.size());
    EXPECT_TRUE(d.listAchievement[0].isClaimed);
    EXPECT_EQ(d.listAchievement.back().id, static_cast<int>(table.size()) - 1);
    EXPECT_EQ(d.listAchievement.back().data, table.back());
}

TEST_F(RepairTest, ANewRecordNeedsNoRepair) {
    GameData fresh;
    // The result is 0 when nothing had to be mended. This keeps the defaults and the repair rules
    // in step: a default that the repair would alter fails here.
    EXPECT_EQ(RepairGameData(fresh), 0);
}

struct BrokenCase {
    const char* name;
    const char* text;
};
class BrokenTextTest : public RepairTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTextTest, IsKeptAsABackupAndTheGameStartsOver) {
    store->SetString(GameDataStore::kKey, GetParam().text);
    const GameData& d = Load();
    EXPECT_EQ(d.userLevel, 1);
    EXPECT_EQ(d.boosterLevel, (std::vector<int>{1, 1, 1}));
    // Starting over uses the same path as a first start, so the rows from the tables are there
    // too.
    EXPECT_FALSE(d.listAchievement.empty());
    EXPECT_EQ(store->GetString(GameDataStore::kBackupKey), GetParam().text);
    EXPECT_TRUE(LoggedError(GameDataStore::kBackupKey));
    // Loading leaves the broken text in place; the first save replaces it.
    EXPECT_EQ(StoredText(), GetParam().text);
    DataUseInGame::SaveData();
    EXPECT_NE(StoredText(), GetParam().text);
    // Saving replaces the main text only, so the broken one can still be found under the backup
    // key.
    EXPECT_EQ(store->GetString(GameDataStore::kBackupKey), GetParam().text);
}

// The first two are not valid JSON. The other three are, but their top level is not an object, so
// they hold no fields to read.
INSTANTIATE_TEST_SUITE_P(Texts, BrokenTextTest,
                         ::testing::Values(BrokenCase{"truncated", R"({"userGold":100,"userLevel":)"},
                                           BrokenCase{"notJson", "gamedata"},
                                           BrokenCase{"array", "[1,2,3]"},
                                           BrokenCase{"number", "42"},
                                           BrokenCase{"nullText", "null"}),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST_F(RepairTest, FieldsOfTheWrongTypeAreBackedUpAndTheRestIsKept) {
    // Two faults in one text: a string where userGold wants a number, and one inside the booster
    // list. The gold falls back to 0 while the diamonds and the level beside it are kept.
    const std::string text = R"({"userGold":"lots","userDiamond":40,"userLevel":12,"boosterLevel":[3,"x",2]})";
    store->SetString(GameDataStore::kKey, text);
    const GameData& d = Load();
    EXPECT_EQ(d.userGold, 0);
    EXPECT_EQ(d.userDiamond, 40);
    EXPECT_EQ(d.userLevel, 12);
    // Only the length is checked here: a bad element must not leave the list with fewer than three
    // boosters.
    EXPECT_EQ(d.boosterLevel.size(), 3u);
    EXPECT_EQ(store->GetString(GameDataStore::kBackupKey), text);
    // The logged error names the field, so it can be told which value was lost.
    EXPECT_TRUE(LoggedError("userGold"));
}

}  // namespace
