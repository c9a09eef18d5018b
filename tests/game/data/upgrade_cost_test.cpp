/*
 * Checks rules computed on in-memory game state: booster upgrade costs, whether the storage holds
 * a mergeable set, how weapon ids are handed out, and how an ads entry is found. Most tests start
 * from GameData::WithoutTables() and fill in just the fields they need, so no content documents
 * are written. The cost and merge rules run as parameter tables, where each row holds the input
 * and the expected results.
 */
#include <gtest/gtest.h>

#include "data/game_data.h"

using namespace Brasswick;

namespace {

struct CostCase {
    std::vector<int> levels;
    // The expected costs fit 200 + 100 * level for one booster, so level 5 costs 700. The total
    // adds that up over the boosters. The high-and-low cost charges the base once, 200 + 100 *
    // (high + low), with the low that the walk leaves behind. For {5, 3, 4} that low is 4, giving
    // 1100, while the lowest cost uses the real minimum 3 and gives 500.
    int highestLevel, highest, lowest, highAndLow, total;
};

class UpgradeCostTest : public ::testing::TestWithParam<CostCase> {};

TEST_P(UpgradeCostTest, CostsFollowTheBoosterLevels) {
    const CostCase& c = GetParam();
    GameData d = GameData::WithoutTables();
    d.boosterLevel = c.levels;
    EXPECT_EQ(d.GetHighestUpgradeLevel(), c.highestLevel);
    EXPECT_EQ(d.GetHighestUpgradeCost(), c.highest);
    EXPECT_EQ(d.GetLowestUpgradeCost(), c.lowest);
    EXPECT_EQ(d.GetHighestAndLowestUpgradeCost(), c.highAndLow);
    EXPECT_EQ(d.GetTotalUpgradeLevelCost(), c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, UpgradeCostTest,
    ::testing::Values(
        CostCase{{5, 3, 4}, 5, 700, 500, 1100, 1800},
        CostCase{{1, 1, 1}, 1, 300, 300, 400, 900},
        // The walk's "low" is the last level that set no new high, not the smallest: 2 after 9.
        CostCase{{1, 9, 2}, 9, 1100, 300, 1300, 1800},
        // Rising levels never set low, so it stays at the first level.
        CostCase{{1, 2, 3}, 3, 500, 300, 600, 1200},
        // A level equal to high is "any other level" and becomes low.
        CostCase{{4, 4, 2}, 4, 600, 400, 800, 1600},
        CostCase{{7, 2, 7}, 7, 900, 400, 1600, 2200},
        CostCase{{300, 1, 150}, 300, 30200, 300, 45200, 45700}));

// Each weapon is a pair of type and level, added to the storage in the order listed.
struct MergeCase {
    const char* name;
    std::vector<std::pair<WeaponType, int>> weapons;
    bool mergeable;
};

class CheckItemTest : public ::testing::TestWithParam<MergeCase> {};

// Five weapons must agree in both type and level, and the level must be 1 or 2; five of level 3 do
// not count.
TEST_P(CheckItemTest, FiveOfOneTypeAndLevelBelowThree) {
    GameData d = GameData::WithoutTables();
    for (auto [type, level] : GetParam().weapons) d.storageData.Add(type, level);
    EXPECT_EQ(d.CheckItem(), GetParam().mergeable);
}

// The count is cast to an unsigned size, so it must not be negative.
std::vector<std::pair<WeaponType, int>> Repeat(WeaponType t, int level, int n) {
    return std::vector<std::pair<WeaponType, int>>(static_cast<size_t>(n), {t, level});
}

// The first list is taken by value because it is extended and returned; the second is only read.
std::vector<std::pair<WeaponType, int>> Concat(std::vector<std::pair<WeaponType, int>> a,
                                                const std::vector<std::pair<WeaponType, int>>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Near misses matter most here. The mixed cases hold five weapons but only three that agree. In
// fiveAmongOthers the four RPGs are too few and the nine rifles too high in level, so the five
// level 2 mines alone make it true.
INSTANTIATE_TEST_SUITE_P(
    Storage, CheckItemTest,
    ::testing::Values(MergeCase{"empty", {}, false},
                      MergeCase{"fourRifles", Repeat(WeaponType::AK47, 1, 4), false},
                      MergeCase{"fiveRifles", Repeat(WeaponType::AK47, 1, 5), true},
                      MergeCase{"fiveLevelThree", Repeat(WeaponType::AK47, 3, 5), false},
                      MergeCase{"fiveLevelTwo", Repeat(WeaponType::Sniper, 2, 5), true},
                      MergeCase{"mixedLevels", Concat(Repeat(WeaponType::AK47, 1, 3), Repeat(WeaponType::AK47, 2, 2)),
                                false},
                      MergeCase{"mixedTypes", Concat(Repeat(WeaponType::AK47, 1, 3), Repeat(WeaponType::RPG, 1, 2)),
                                false},
                      MergeCase{"fiveAmongOthers",
                                Concat(Concat(Repeat(WeaponType::RPG, 1, 4), Repeat(WeaponType::Mine, 2, 5)),
                                       Repeat(WeaponType::AK47, 3, 9)),
                                true}),
    [](const ::testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// Add uses currentIndex as the new id and then advances it: from 7 the ids are 7 and 8, and 9 is
// the next free one.
TEST(StorageDataTest, AddedWeaponsTakeIncreasingIds) {
    StorageData s;
    s.currentIndex = 7;
    EXPECT_EQ(s.Add(WeaponType::Drone, 1).id, 7);
    EXPECT_EQ(s.Add(WeaponType::Mine, 2).id, 8);
    EXPECT_EQ(s.currentIndex, 9);
    EXPECT_FALSE(s.listEquipment[0].isEquipped);
}

// Two entries share id 5, and the earlier one, with 4 ads, is returned. The pointer refers to the
// list's own element, so a write through it shows up in listAdsItem; an unknown id gives null.
TEST(AdsItemTest, GetAdsItemGivesTheFirstWithThatId) {
    GameData d = GameData::WithoutTables();
    d.listAdsItem = {{3, 2, 0}, {5, 4, 1}, {5, 9, 9}};
    ASSERT_NE(d.GetAdsItem(5), nullptr);
    EXPECT_EQ(d.GetAdsItem(5)->numberOfAds, 4);
    d.GetAdsItem(5)->currentNumberOfAds = 2;
    EXPECT_EQ(d.listAdsItem[1].currentNumberOfAds, 2);
    EXPECT_EQ(d.GetAdsItem(4), nullptr);
}

}  // namespace
