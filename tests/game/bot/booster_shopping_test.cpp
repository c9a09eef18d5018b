// The bot spends coins on the cheapest booster it can pay for, the squad member first on a tie.
#include "bot/booster_shopping.h"

#include <gtest/gtest.h>

namespace {
using Brasswick::BoosterShopping::BoosterToBuy;
using Brasswick::BoosterShopping::NextMemberMerges;

// `expected` is an index into `levels`: 0 damage, 1 health, 2 squad member, or -1 for no purchase.
// `merges` defaults to false so that only the rows about merging have to name it.
struct ShoppingCase {
    const char* what;
    int gold;
    std::vector<int> levels;
    int expected;
    bool merges = false;
};

TEST(BoosterShopping, BuysTheCheapestItCanPayFor) {
    // The first two rows fix the level-1 price from both sides: 300 coins buy, 299 do not. The row
    // with 300 coins and `merges` set repeats the first one, and the answer moves from 2 to 1.
    const ShoppingCase cases[] = {
        {"equal prices: the squad member first", 300, {1, 1, 1}, 2},
        {"too poor for any", 299, {1, 1, 1}, -1},
        {"the cheaper health beats a dearer member", 1000, {3, 2, 5}, 1},
        {"the damage booster when it is the only one affordable", 350, {1, 2, 2}, 0},
        {"a maxed squad booster is skipped", 100000, {9, 9, 300}, 1},
        {"a short level list buys what it has", 500, {1}, 0},
        {"no levels, nothing to buy", 500, {}, -1},
        {"a member that would merge the squad is left for health", 300, {1, 1, 1}, 1, true},
        {"and nothing else affordable means nothing", 450, {3, 3, 1}, -1, true},
    };
    for (const ShoppingCase& c : cases) EXPECT_EQ(BoosterToBuy(c.gold, c.levels, c.merges), c.expected) << c.what;
}

TEST(BoosterShopping, TheFifthRankOneMemberMerges) {
    EXPECT_FALSE(NextMemberMerges({1}));
    EXPECT_FALSE(NextMemberMerges({1, 1, 1}));
    EXPECT_TRUE(NextMemberMerges({1, 1, 1, 1}));
    // Only equal ranks count together: the new member joins three others here, but four in the
    // next line, which makes five.
    EXPECT_FALSE(NextMemberMerges({2, 1, 1, 1})) << "a rank-2 centre and three rank-1 members make four";
    EXPECT_TRUE(NextMemberMerges({2, 1, 1, 1, 1}));
}

}  // namespace
