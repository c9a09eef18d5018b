// The raid chest's draws and amounts: one reward of each kind in random places, the three-way
// draw's shares, and the prices taken from the upgrade costs and the player level.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/game_data.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "home/popup_raid_chest_draws.h"

using namespace Brasswick;

namespace {

// Comparing the set with {0, 1, 2} checks range and uniqueness at once: places 1, 1 and 2 would
// collapse to {1, 2} and fail. The three sets filled along the way then show that no reward is
// tied to one place.
TEST(ChestDraws, EachRewardLiesInEveryPlaceAndNeverTwoShareOne) {
    engine::Engine engine;  // draws come from the running engine
    // The fixed seed repeats the same draws on every run, so a failure can be reproduced.
    engine::Random::Seed(3);
    std::set<int> weaponAt, coinsAt, diamondsAt;
    for (int i = 0; i < 300; ++i) {
        const RaidChestDraws::Layout l = RaidChestDraws::Places();
        const std::set<int> places{l.weapon, l.coins, l.diamonds};
        ASSERT_EQ(places, (std::set<int>{0, 1, 2}));
        weaponAt.insert(l.weapon);
        coinsAt.insert(l.coins);
        diamondsAt.insert(l.diamonds);
    }
    EXPECT_EQ(weaponAt.size(), 3u);
    EXPECT_EQ(coinsAt.size(), 3u);
    EXPECT_EQ(diamondsAt.size(), 3u);
}

// No weapon is named here: whatever is neither gold nor diamonds counts as one, and the number of
// distinct results must be exactly eight. With equal chances each would turn up about 50 times in
// 400 draws, so a missing one would stand out.
TEST(ChestDraws, TheWeaponIsOneOfTheEightChestWeapons) {
    engine::Engine engine;  // draws come from the running engine
    engine::Random::Seed(5);
    std::set<RewardType> seen;
    for (int i = 0; i < 400; ++i) {
        const RewardType w = RaidChestDraws::Weapon();
        ASSERT_NE(w, RewardType::GOLD);
        ASSERT_NE(w, RewardType::DIAMOND);
        seen.insert(w);
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST(ChestDraws, TheThreeWayDrawGivesTwentyThirtyAndFiftyPercent) {
    engine::Engine engine;  // draws come from the running engine
    engine::Random::Seed(11);
    int counts[3] = {0, 0, 0};
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const int r = RaidChestDraws::ThreeWay();
        // The range is asserted before r is used as an index; a value outside 0 to 2 ends the test
        // instead of writing past counts.
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 2);
        ++counts[r];
    }
    // The tolerance of 0.015 is 450 of the 30000 draws, so result 0 may come 5550 to 6450 times.
    // That is about five standard deviations or more for each share, wide enough for chance but
    // not for swapped shares.
    EXPECT_NEAR(counts[0] / double(kDraws), 0.2, 0.015);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.3, 0.015);
    EXPECT_NEAR(counts[2] / double(kDraws), 0.5, 0.015);
}

TEST(ChestDraws, AmountsFollowTheDrawTheUpgradeCostsAndTheLevel) {
    // The draw result r is handed in rather than drawn, so the amounts are exact and need no
    // engine or seed. For gold and diamonds 0 pays the most and 2 the least.
    struct Case {
        int level;
        std::vector<int> boosters;
        RewardType type;
        int r;
        int amount;
    };
    // The unequal boosters [3, 1, 2] show which levels count towards the middle gold bonus: the
    // first and the third. At level 1 the same sum gives (1 + 1) × 100 + 200 = 400, hence 2050.
    // The diamond row at level 40 still pays the plain 5, and a weapon counts as one piece.
    const Case cases[] = {
        // Level 1, boosters [1, 1, 1]: 5 × 330 = 1650 plus 300, 400 or 900.
        {1, {1, 1, 1}, RewardType::GOLD, 2, 1950},
        {1, {1, 1, 1}, RewardType::GOLD, 1, 2050},
        {1, {1, 1, 1}, RewardType::GOLD, 0, 2550},
        // Level 10, boosters [3, 1, 2]: 5 × 600 = 3000 plus 500, (3 + 2) × 100 + 200 or 1200.
        {10, {3, 1, 2}, RewardType::GOLD, 2, 3500},
        {10, {3, 1, 2}, RewardType::GOLD, 1, 3700},
        {10, {3, 1, 2}, RewardType::GOLD, 0, 4200},
        {1, {1, 1, 1}, RewardType::DIAMOND, 0, 15},
        {1, {1, 1, 1}, RewardType::DIAMOND, 1, 10},
        {40, {9, 9, 9}, RewardType::DIAMOND, 2, 5},
        {1, {1, 1, 1}, RewardType::RPG, 0, 1},
    };
    for (const Case& c : cases) {
        // A new record for each row keeps the level and boosters of one case out of the next.
        GameData d = GameData::WithoutTables();
        d.userLevel = c.level;
        d.boosterLevel = c.boosters;
        EXPECT_EQ(RaidChestDraws::Amount(c.type, c.r, d), c.amount)
            << "level " << c.level << " type " << static_cast<int>(c.type) << " r " << c.r;
    }
}

}  // namespace
