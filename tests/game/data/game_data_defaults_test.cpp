/*
 * Pins down the record a new player gets when the store is empty, and the local time sums behind
 * its season end. LoadData builds the record in memory from fixed defaults and from the battle
 * pass and achievement tables; nothing reaches the store before SaveData. Without the tables those
 * lists stay empty and no error is logged. The clock values in the sums below are exact whole
 * seconds.
 */
#include <cmath>

#include "data/local_time.h"
#include "data_fixture.h"

using namespace Brasswick;

namespace {

class FirstStartTest : public data_test::DataTest {};

TEST_F(FirstStartTest, NothingStoredGivesTheNewPlayerRecord) {
    DataUseInGame::LoadData();
    ASSERT_NE(DataUseInGame::gameData(), nullptr);
    const GameData& d = *DataUseInGame::gameData();
    EXPECT_EQ(d.userLevel, 1);
    EXPECT_EQ(d.userGold, 0);
    EXPECT_EQ(d.userDiamond, 0);
    EXPECT_EQ(d.boosterLevel, (std::vector<int>{1, 1, 1}));
    // The new player owns body 0 and has it selected but owns no head. The selected head is
    // therefore -1, since 0 would be the id of a real one.
    EXPECT_EQ(d.havingBody, "0");
    EXPECT_EQ(d.selectedBodyID, 0);
    EXPECT_EQ(d.selectedHeadID, -1);
    EXPECT_EQ(d.havingHead, "");
    EXPECT_EQ(d.currentTut, TutType::GAME_START);
    ASSERT_EQ(d.listCharacterData.size(), 1u);
    EXPECT_EQ(d.listCharacterData[0].playerLevel, 1);

    // Indexed by slot. Slot 0 costs nothing and is the one slot that starts unlocked.
    const int prices[5] = {0, 50, 250, 1250, 5000};
    ASSERT_EQ(d.currentEquipment.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.currentEquipment[i].id, i);
        EXPECT_EQ(d.currentEquipment[i].isLocked, i != 0);
        EXPECT_EQ(d.currentEquipment[i].price, prices[i]);
        EXPECT_TRUE(d.currentEquipment[i].CurrentEquipment.IsEmpty());
        EXPECT_EQ(d.currentEquipment[i].CurrentEquipment.weaponType, WeaponType::NONE);
    }
    ASSERT_EQ(d.listRaidProgress.size(), 6u);
    // Raids are indexed from 0 but named from 1, so index 5 is RAID 6.
    EXPECT_EQ(d.listRaidProgress[5].mapName, "RAID 6");
    EXPECT_EQ(d.listRaidProgress[5].rewardAmount, 6000);
    // The temp list is the rotation still to be played and starts as a full copy of the map list.
    EXPECT_EQ(d.tempListAlphabetMap, d.listAlphabetMap);
    EXPECT_EQ(d.listAlphabetMap.size(), 15u);
    EXPECT_EQ(d.listRaidMap.back(), "mapRaidNormal5");
    ASSERT_EQ(d.questStats.listQuest.size(), 3u);
    EXPECT_TRUE(d.questStats.listQuest[0].isFirstInit);
    EXPECT_EQ(d.questStats.currentChestType, ChestType::PURPLE);
}

TEST_F(FirstStartTest, LoadingANewRecordStoresNothing) {
    DataUseInGame::LoadData();
    EXPECT_FALSE(store->HasKey(GameDataStore::kKey));
    DataUseInGame::SaveData();
    EXPECT_TRUE(store->HasKey(GameDataStore::kKey));
}

TEST_F(FirstStartTest, SeasonEndIsThirtyDaysFromLocalNowInWholeSeconds) {
    DataUseInGame::LoadData();
    // Unix time, plus the offset of 120 minutes, plus the seconds from year 1 to 1970, plus 30
    // days of 86400 s: 63910562400 in all.
    const double expected = 1772366400.0 + 120 * 60 + 62135596800.0 + 2592000.0;
    EXPECT_EQ(DataUseInGame::gameData()->endDateToSeconds, expected);
    // A 32-bit float could not hold it: the nearest float is minutes away.
    EXPECT_GT(std::abs(static_cast<double>(static_cast<float>(expected)) - expected), 60.0);
}

TEST_F(FirstStartTest, BattlePassAndAchievementsComeFromTheTables) {
    DataUseInGame::LoadData();
    const GameData& d = *DataUseInGame::gameData();
    const auto rewards = BPRewardData::GetListData();
    const auto achievements = AchievementData::GetListData();
    ASSERT_FALSE(rewards.empty());
    // The reward table has a free and a premium row for each level and the record has one slot per
    // level, so 60 rows give 30 slots.
    ASSERT_EQ(d.listBPSlot.size(), rewards.size() / 2);
    ASSERT_EQ(d.listBPProgress.size(), rewards.size() / 2);
    EXPECT_EQ(d.currentBPLevel, 1);
    EXPECT_EQ(d.listBPProgress[0].requiredProgress, BPProgressData::GetData(1)->ENEMY_REQUIRED);
    ASSERT_EQ(d.listAchievement.size(), achievements.size());
    for (size_t i = 0; i < achievements.size(); ++i) {
        // An achievement's id is its row in the table, not its kind or phase.
        EXPECT_EQ(d.listAchievement[i].id, static_cast<int>(i));
        EXPECT_EQ(d.listAchievement[i].data, achievements[i]);
        EXPECT_FALSE(d.listAchievement[i].isClaimed);
    }
}

TEST_F(FirstStartTest, WithoutTablesTheBattlePassAndAchievementsAreEmpty) {
    UseTempContent();
    DataUseInGame::LoadData();
    EXPECT_TRUE(DataUseInGame::gameData()->listBPSlot.empty());
    EXPECT_TRUE(DataUseInGame::gameData()->listBPProgress.empty());
    EXPECT_TRUE(DataUseInGame::gameData()->listAchievement.empty());
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST(LocalTimeTest, MidnightsAlignWithTheLocalDay) {
    engine::LocalDateTime t;
    t.unixSeconds = 0;
    t.utcOffsetMinutes = -300;
    // An offset of -300 minutes puts local time 18000 s behind, so the Unix epoch falls on the
    // evening before.
    EXPECT_EQ(LocalSecondsSinceYearOne(t), 62135596800.0 - 18000.0);
    // 1970-01-01 00:00 local is a midnight; one second before it the next midnight is that moment.
    EXPECT_EQ(NextLocalMidnight(62135596800.0 - 1), 62135596800.0);
    // The result is strictly later than its argument: asked at midnight itself, it gives the one a
    // full day on.
    EXPECT_EQ(NextLocalMidnight(62135596800.0), 62135596800.0 + 86400.0);
}

}  // namespace
