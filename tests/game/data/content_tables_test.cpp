// The shipped tables hold what the features reading them expect.
#include <set>

#include "data/gacha_data.h"
#include "data/item_info.h"
#include "data_fixture.h"

using namespace Brasswick;

namespace {

class ContentTablesTest : public data_test::DataTest {};

TEST_F(ContentTablesTest, EveryDailyQuestKindHasLevelsOneToThree) {
    for (int code = 0; code <= 3; ++code)
        for (int level = 1; level <= 3; ++level) {
            auto q = QuestData::GetData(code, level);
            // ASSERT and not EXPECT, because the lines below dereference the row. The same pattern
            // guards the other lookups in these tests.
            ASSERT_TRUE(q.has_value()) << code << "/" << level;
            EXPECT_GT(q->REQUIRE, 0);
            EXPECT_GT(q->REWARD, 0);
            EXPECT_FALSE(q->DESCRIPTION.empty());
            if (level > 1) {
                // The row for level - 1 was asserted in the previous pass of the loop, so it can
                // be dereferenced without another check.
                EXPECT_GT(q->REQUIRE, QuestData::GetData(code, level - 1)->REQUIRE);
            }
        }
    EXPECT_TRUE(errors.empty());
}

TEST_F(ContentTablesTest, AchievementsGrowThroughFivePhasesOfEveryKind) {
    const auto rows = AchievementData::GetListData();
    // 10 kinds times 5 phases make 50. Since the loop finds each of the 50 keys, this count leaves
    // no room for a duplicate or a stray row.
    EXPECT_EQ(rows.size(), 50u);
    for (int code = 0; code <= 9; ++code)
        for (int phase = 1; phase <= 5; ++phase) {
            auto a = AchievementData::GetData(code, phase);
            ASSERT_TRUE(a.has_value()) << code << "/" << phase;
            EXPECT_TRUE(a->REWARD_TYPE == 0 || a->REWARD_TYPE == 1 || a->REWARD_TYPE == 3);
            // The reward type decides which field matters: type 3 is described by a level from 1
            // to 3, types 0 and 1 by a positive amount.
            if (a->REWARD_TYPE == 3) {
                EXPECT_GE(a->REWARD_LEVEL, 1);
                EXPECT_LE(a->REWARD_LEVEL, 3);
            } else {
                EXPECT_GT(a->REWARD_AMOUNT, 0);
            }
            if (phase > 1) {
                EXPECT_GT(a->REQUIRED, AchievementData::GetData(code, phase - 1)->REQUIRED);
            }
        }
}

TEST_F(ContentTablesTest, TheBattlePassHasThirtyLevelsOfTwoRewards) {
    const auto progress = BPProgressData::GetListData();
    ASSERT_EQ(progress.size(), 30u);
    for (size_t i = 0; i < progress.size(); ++i) {
        // Rows must be in level order without gaps: index 0 holds level 1 and index 29 holds level
        // 30.
        EXPECT_EQ(progress[i].LEVEL, static_cast<int>(i) + 1);
        if (i) {
            EXPECT_GT(progress[i].ENEMY_REQUIRED, progress[i - 1].ENEMY_REQUIRED);
        }
    }
    const auto rewards = BPRewardData::GetListData();
    // 30 levels with one free and one premium reward each make 60 rows.
    ASSERT_EQ(rewards.size(), 60u);
    for (int level = 1; level <= 30; ++level)
        for (int premium = 0; premium <= 1; ++premium) {
            auto r = BPRewardData::GetData(level, premium);
            ASSERT_TRUE(r.has_value()) << level << "/" << premium;
            // Each kind is checked only on the fields that describe it: an amount for coins and
            // diamonds, a type and a level for a weapon, a level alone for a chest. A new kind
            // ends in the default branch and fails until it gets a case here.
            switch (r->REWARD_TYPE) {
                case BPRewardData::kCoins:
                case BPRewardData::kDiamonds: EXPECT_GT(r->REWARD_AMOUNT, 0); break;
                case BPRewardData::kWeapon:
                    EXPECT_GE(r->TYPE_WEAPON, 0);
                    EXPECT_LE(r->TYPE_WEAPON, 10);
                    EXPECT_GE(r->REWARD_LEVEL, 1);
                    EXPECT_LE(r->REWARD_LEVEL, 3);
                    break;
                case BPRewardData::kChest:
                    EXPECT_GE(r->REWARD_LEVEL, 1);
                    EXPECT_LE(r->REWARD_LEVEL, 3);
                    break;
                default: ADD_FAILURE() << "reward kind " << r->REWARD_TYPE;
            }
        }
}

TEST_F(ContentTablesTest, EveryWeaponTypeIsDescribed) {
    // The same range 0 to 10 that a weapon reward of the battle pass may name, so each weapon
    // handed out there has a description.
    for (int t = 0; t <= 10; ++t) {
        auto row = InventoryData::GetData(static_cast<WeaponType>(t));
        ASSERT_TRUE(row.has_value()) << t;
        EXPECT_FALSE(row->DESCRIPTION.empty());
    }
}

TEST_F(ContentTablesTest, ConquestLevelsArePlayable) {
    // The level list is static and this test creates no component that would fill it, so it is
    // loaded by hand.
    DataUseInGame::LoadConquerLevelData();
    const auto& levels = DataUseInGame::listLevelData();
    ASSERT_GE(levels.size(), 20u);
    for (size_t i = 0; i < levels.size(); ++i) {
        const ConquerLevelData& l = levels[i];
        EXPECT_EQ(l.Level, static_cast<int>(i) + 1);
        EXPECT_GT(l.Start, 0);
        EXPECT_GT(l.Target, 0);
        // Equal bounds are allowed and give a fixed number of enemies. In the same way Target may
        // stay level from one row to the next, but it may not fall.
        EXPECT_LE(l.MinEnemyCount, l.MaxEnemyCount);
        EXPECT_GE(l.Obstacle, 0);
        EXPECT_LE(l.Obstacle, 4);
        if (i) {
            EXPECT_GE(l.Target, levels[i - 1].Target);
        }
    }
}

// Strictly rising: 10, 30, 30 fails at index 2, because in a cumulative list an equal neighbour
// leaves that outcome no share of the draws. A list with no entry or one entry passes, so callers
// that need entries check that themselves.
void ExpectIncreasing(const std::vector<int>& thresholds, const char* name) {
    for (size_t i = 1; i < thresholds.size(); ++i) EXPECT_GT(thresholds[i], thresholds[i - 1]) << name << " " << i;
}

TEST_F(ContentTablesTest, MachineRatiosAreCumulativeAndCoverTheirPrizes) {
    auto g = GachaData::Load();
    ASSERT_TRUE(g.has_value());
    ExpectIncreasing(g->listClawRatio, "claw");
    ExpectIncreasing(g->listBallRatio, "ball");
    ExpectIncreasing(g->listSlotRatio, "slot");
    // Every draw of 0..100 has a claw and a ball outcome; the slot machine may miss.
    ASSERT_FALSE(g->listClawRatio.empty());
    // The draw includes 100, so a last threshold of exactly 100 would not lie above the highest
    // draw and would leave it without an outcome.
    EXPECT_GT(g->listClawRatio.back(), 100);
    EXPECT_EQ(g->listBallRatio.size(), 9u);
    EXPECT_GT(g->listBallRatio.back(), 100);
    // Ratios and rewards are parallel lists matched by index, so a differing length would leave an
    // outcome without its prize or a prize that cannot be drawn.
    EXPECT_EQ(g->listClawReward.size(), g->listClawRatio.size());
    EXPECT_EQ(g->listBallReward.size(), g->listBallRatio.size());
    EXPECT_LE(g->listSlotRatio.size(), 6u);
}

TEST_F(ContentTablesTest, SkinShopItemsAreNumberedAndPriced) {
    auto items = SkinShopItems::Load();
    ASSERT_TRUE(items.has_value());
    ASSERT_FALSE(items->listInfoBody.empty());
    ASSERT_FALSE(items->listInfoHead.empty());
    EXPECT_EQ(items->listInfoBody[0].value, 0) << "body 0 is owned from the start";
    for (const auto* list : {&items->listInfoBody, &items->listInfoHead})
        for (size_t i = 0; i < list->size(); ++i) {
            const ItemInfo& item = (*list)[i];
            // The id is the position within its own list. Bodies and heads are numbered
            // separately, so both have an id 0.
            EXPECT_EQ(item.id, static_cast<int>(i));
            EXPECT_FALSE(item.imgIcon.empty());
            // A head without a positive price has to be earned by watching ads. Bodies are exempt,
            // as body 0 is owned from the start and has price 0.
            if (item.value <= 0 && list == &items->listInfoHead) {
                EXPECT_GT(item.numberOfAds, 0) << i;
            }
        }
}

TEST_F(ContentTablesTest, AMissingSettingsDocumentIsReported) {
    EXPECT_FALSE(GachaData::Load("Data/NoMachines").has_value());
    EXPECT_TRUE(LoggedError("GachaData"));
}

}  // namespace
