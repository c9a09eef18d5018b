/*
 * Checks how the reward and progress tables turn into battle pass levels, using small tables
 * written into the test's own content folder. The tables go to disk first, and then either a new
 * GameData or a direct BuildBattlePass call reads them. The level count follows the number of
 * reward rows, and each level is then matched with its normal, premium and progress rows.
 */
#include "data/battle_pass_slots.h"
#include "data_fixture.h"

using namespace Brasswick;

namespace {

class BattlePassTest : public data_test::DataTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DataTest::SetUp();
        UseTempContent();
    }
    // `rows` reward rows: level L's premium row first, then its normal row, amounts 100·L + premium.
    void WriteRewards(int rows) {
        std::string text = "[";
        // Rows come in pairs: i = 2 gives level 2 premium with amount 201, i = 3 gives level 2
        // normal with amount 200.
        for (int i = 0; i < rows; ++i) {
            const int level = i / 2 + 1, premium = i % 2 == 0 ? 1 : 0;
            if (i) text += ",";
            text += R"({"LEVEL":)" + std::to_string(level) + R"(,"REWARD_TYPE":0,"REWARD_AMOUNT":)" +
                    std::to_string(100 * level + premium) + R"(,"IS_PREMIUM":)" + std::to_string(premium) + "}";
        }
        WriteContent("Data/BPRewardData", text + "]");
    }
    void WriteProgress(int levels) {
        std::string text = "[";
        for (int l = 1; l <= levels; ++l)
            text += (l > 1 ? "," : "") + std::string(R"({"LEVEL":)") + std::to_string(l) +
                    R"(,"ENEMY_REQUIRED":)" + std::to_string(10 * l) + "}";
        WriteContent("Data/BPProgressData", text + "]");
    }
};

TEST_P(BattlePassTest, HalfTheRewardRowsBecomeLevels) {
    const int rows = GetParam();
    WriteRewards(rows);
    // Forty progress rows are more than the 30 levels the largest case needs, so the progress list
    // must take its length from the rewards.
    WriteProgress(40);
    GameData d;
    const size_t levels = static_cast<size_t>(rows / 2);
    ASSERT_EQ(d.listBPSlot.size(), levels);
    ASSERT_EQ(d.listBPProgress.size(), levels);
    for (size_t i = 0; i < levels; ++i) {
        const int level = static_cast<int>(i) + 1;
        SCOPED_TRACE(level);
        EXPECT_EQ(d.listBPSlot[i].dataNormal.LEVEL, level);
        EXPECT_EQ(d.listBPSlot[i].dataNormal.IS_PREMIUM, 0);
        EXPECT_EQ(d.listBPSlot[i].dataNormal.REWARD_AMOUNT, 100 * level);
        EXPECT_EQ(d.listBPSlot[i].dataPremium.IS_PREMIUM, 1);
        EXPECT_EQ(d.listBPSlot[i].dataPremium.REWARD_AMOUNT, 100 * level + 1);
        EXPECT_FALSE(d.listBPSlot[i].isNormalClaimed || d.listBPSlot[i].isPremiumClaimed || d.listBPSlot[i].isFirstReach);
        EXPECT_EQ(d.listBPProgress[i].level, level);
        EXPECT_EQ(d.listBPProgress[i].currentProgress, 0);
        EXPECT_EQ(d.listBPProgress[i].requiredProgress, 10 * level);
    }
}

// Odd counts end in a premium row without its partner, which integer division drops: 7 rows give 3
// levels, 61 give 30, and 1 gives none.
INSTANTIATE_TEST_SUITE_P(RowCounts, BattlePassTest, ::testing::Values(0, 1, 2, 7, 8, 60, 61));

// Runs once without a parameter, so GetParam must not be called here.
TEST_F(BattlePassTest, ALevelWithoutItsRowsGetsBlanks) {
    WriteContent("Data/BPRewardData", R"([
        {"LEVEL":1,"REWARD_TYPE":1,"REWARD_AMOUNT":5,"IS_PREMIUM":0},
        {"LEVEL":1,"REWARD_TYPE":1,"REWARD_AMOUNT":6,"IS_PREMIUM":0},
        {"LEVEL":2,"REWARD_TYPE":1,"REWARD_AMOUNT":7,"IS_PREMIUM":1},
        {"LEVEL":9,"REWARD_TYPE":1,"REWARD_AMOUNT":8,"IS_PREMIUM":1}])");
    WriteProgress(1);
    std::vector<BPRewordSlot> slots;
    std::vector<BPProgressSlot> progress;
    BuildBattlePass(slots, progress);
    // Four rows make two levels, so the row for level 9 is never placed although it was counted.
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].dataNormal.REWARD_AMOUNT, 5);  // the first of two normal rows
    EXPECT_EQ(slots[0].dataPremium, BPRewardData{});
    EXPECT_EQ(slots[1].dataNormal, BPRewardData{});
    EXPECT_EQ(slots[1].dataPremium.REWARD_AMOUNT, 7);
    // The progress table stops at level 1, so level 2 exists with a requirement of 0.
    EXPECT_EQ(progress[1].requiredProgress, 0);
}

}  // namespace
