/*
 * Checks the read-only tables by writing small JSON files and reading them back through the table
 * classes. There are two ways in: a whole-file read, which parses the file on each call, and a
 * lookup by key, which on first use fills a cache and then answers from it. Because of that cache,
 * a test has to write its file before its first lookup. A missing file quietly yields no rows,
 * whereas malformed text yields no rows and an error line.
 */
#include "data/table_file.h"
#include "data_fixture.h"

using namespace Brasswick;

namespace {

class TableTest : public data_test::DataTest {
protected:
    // The base set-up runs first, then the content is redirected, so each test sees just the
    // tables it writes itself.
    void SetUp() override {
        DataTest::SetUp();
        UseTempContent();
    }
};

TEST_F(TableTest, LookupFindsTheFirstRowWithTheKeyInFileOrder) {
    WriteContent("Data/QuestData", R"([
        {"TYPE_QUEST":1,"DESCRIPTION":"first","REQUIRE":10,"REWARD":0.5,"POINT":1,"REWARD_TYPE":0},
        {"TYPE_QUEST":1,"DESCRIPTION":"other level","REQUIRE":20,"REWARD":1,"POINT":2,"REWARD_TYPE":0},
        {"TYPE_QUEST":1,"DESCRIPTION":"second","REQUIRE":30,"REWARD":2,"POINT":1,"REWARD_TYPE":1}])");
    // The arguments match TYPE_QUEST and then POINT. Rows one and three both fit (1, 1), and the
    // earlier one wins; the middle row has POINT 2 and is found by (1, 2).
    auto row = QuestData::GetData(1, 1);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->DESCRIPTION, "first");
    EXPECT_EQ(row->REWARD, 0.5f);
    EXPECT_EQ(QuestData::GetData(1, 2)->REQUIRE, 20);
    EXPECT_FALSE(QuestData::GetData(2, 1).has_value());
    EXPECT_FALSE(QuestData::GetData(1, 3).has_value());
}

TEST_F(TableTest, EveryTableLooksUpByItsOwnKeys) {
    WriteContent("Data/AchievementData", R"([
        {"TYPE_QUEST":4,"DESCRIPTION":"a","REQUIRED":1,"REWARD_AMOUNT":10,"PHASE_LEVEL":1,"REWARD_TYPE":0,"REWARD_LEVEL":0},
        {"TYPE_QUEST":4,"DESCRIPTION":"b","REQUIRED":5,"REWARD_AMOUNT":2.5,"PHASE_LEVEL":2,"REWARD_TYPE":3,"REWARD_LEVEL":2}])");
    WriteContent("Data/BPProgressData", R"([{"LEVEL":1,"ENEMY_REQUIRED":20},{"LEVEL":2,"ENEMY_REQUIRED":35}])");
    WriteContent("Data/BPRewardData", R"([
        {"LEVEL":1,"REWARD_TYPE":0,"REWARD_AMOUNT":100,"IS_PREMIUM":1,"REWARD_LEVEL":1,"TYPE_WEAPON":-1},
        {"LEVEL":1,"REWARD_TYPE":2,"REWARD_AMOUNT":1,"IS_PREMIUM":0,"REWARD_LEVEL":2,"TYPE_WEAPON":6}])");
    WriteContent("Data/InventoryData", R"([{"TYPE_WEAPON":6,"DESCRIPTION":"long range"},{"TYPE_WEAPON":-1,"DESCRIPTION":"none"}])");

    EXPECT_EQ(AchievementData::GetData(4, 2)->REWARD_AMOUNT, 2.5f);
    // The same two numbers swapped find nothing, which pins the argument order as TYPE_QUEST, then
    // PHASE_LEVEL.
    EXPECT_FALSE(AchievementData::GetData(2, 4).has_value());
    EXPECT_EQ(BPProgressData::GetData(2)->ENEMY_REQUIRED, 35);
    EXPECT_FALSE(BPProgressData::GetData(3).has_value());
    // The second key is IS_PREMIUM, not the position in the file: 0 selects the second row, with
    // weapon 6, and 1 selects the first.
    EXPECT_EQ(BPRewardData::GetData(1, 0)->TYPE_WEAPON, 6);
    EXPECT_EQ(BPRewardData::GetData(1, 1)->REWARD_AMOUNT, 100);
    EXPECT_FALSE(BPRewardData::GetData(2, 0).has_value());
    // The enumerator's number is compared with TYPE_WEAPON, so Sniper matches 6 and NONE matches
    // -1; NONE is an ordinary key here, not a failed lookup.
    EXPECT_EQ(InventoryData::GetData(WeaponType::Sniper)->DESCRIPTION, "long range");
    EXPECT_EQ(InventoryData::GetData(WeaponType::NONE)->DESCRIPTION, "none");
    EXPECT_FALSE(InventoryData::GetData(WeaponType::Axe).has_value());
}

TEST_F(TableTest, WholeFileReadsAnewEveryTimeAndLeavesTheCacheAlone) {
    WriteContent("Data/BPProgressData", R"([{"LEVEL":1,"ENEMY_REQUIRED":20}])");
    // A whole-file read returns its rows without filling the list that lookups use, so the cache
    // is still empty on the next line.
    EXPECT_EQ(BPProgressData::GetListData().size(), 1u);
    EXPECT_TRUE(BPProgressData::listBPProgress().empty());

    // The lookup reads the file once more (it sees the new text) and keeps that copy.
    WriteContent("Data/BPProgressData", R"([{"LEVEL":1,"ENEMY_REQUIRED":99},{"LEVEL":2,"ENEMY_REQUIRED":5}])");
    EXPECT_EQ(BPProgressData::GetData(1)->ENEMY_REQUIRED, 99);
    EXPECT_EQ(BPProgressData::listBPProgress().size(), 2u);

    // Later lookups use the cache; whole-file reads still see the file.
    WriteContent("Data/BPProgressData", R"([{"LEVEL":1,"ENEMY_REQUIRED":7}])");
    EXPECT_EQ(BPProgressData::GetData(1)->ENEMY_REQUIRED, 99);
    EXPECT_EQ(BPProgressData::GetListData().at(0).ENEMY_REQUIRED, 7);
}

TEST_F(TableTest, AMissingFileGivesNoRowsAndNoLogLine) {
    EXPECT_TRUE(QuestData::GetData().empty());
    EXPECT_FALSE(QuestData::GetData(0, 1).has_value());
    EXPECT_TRUE(AchievementData::GetListData().empty());
    EXPECT_FALSE(AchievementData::GetData(0, 1).has_value());
    EXPECT_TRUE(BPProgressData::GetListData().empty());
    EXPECT_TRUE(BPRewardData::GetListData().empty());
    EXPECT_FALSE(BPRewardData::GetData(1, 0).has_value());
    EXPECT_TRUE(InventoryData::GetData().empty());
    EXPECT_FALSE(InventoryData::GetData(WeaponType::AK47).has_value());
    // GoogleTest evaluates the streamed part only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(infos.empty()) << infos.front();
}

struct MalformedCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* text;
};
class MalformedTableTest : public TableTest, public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedTableTest, GivesNoRowsAndLogsTheRecordType) {
    WriteContent("Data/InventoryData", GetParam().text);
    EXPECT_TRUE(InventoryData::GetData().empty());
    // The lookup path has to fail like the whole-file read. One bad row spoils the table: the
    // wrongFieldType text starts with a valid row for weapon 0, yet nothing is returned.
    EXPECT_FALSE(InventoryData::GetData(WeaponType::Pistol).has_value());
    EXPECT_TRUE(LoggedError("InventoryData"));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedTableTest,
    ::testing::Values(MalformedCase{"truncated", R"([{"TYPE_WEAPON":0,"DESCRIPTION":"pistol"})"},
                      MalformedCase{"object", R"({"TYPE_WEAPON":0,"DESCRIPTION":"pistol"})"},
                      MalformedCase{"wrongFieldType", R"([{"TYPE_WEAPON":0,"DESCRIPTION":"ok"},{"TYPE_WEAPON":"one"}])"},
                      MalformedCase{"empty", ""}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.name); });

TEST_F(TableTest, RowsWithMissingColumnsKeepTheirDefaults) {
    WriteContent("Data/BPRewardData", R"([{"LEVEL":3,"REWARD_TYPE":1,"REWARD_AMOUNT":40}])");
    const auto rows = BPRewardData::GetListData();
    // Stops the test before rows[0] is read from an empty list.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].IS_PREMIUM, 0);
    // The default of -1 equals WeaponType::NONE, so a reward row without the column names no
    // weapon, whereas a default of 0 would name a real one.
    EXPECT_EQ(rows[0].TYPE_WEAPON, -1);
}

}  // namespace
