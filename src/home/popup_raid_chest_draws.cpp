/*
 * Makes the random choices behind the raid chest and prices its currency cards. Places and Weapon
 * decide what is dealt, while ThreeWay gives the result that Amount turns into a prize. Nothing is
 * kept between calls.
 */
#include "home/popup_raid_chest_draws.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "combat/balance_ratio.h"
#include "data/game_data.h"
#include "engine/core/random.h"

namespace Brasswick::RaidChestDraws {
namespace {
bool Trial(float chance) {
    BalanceRatio ratio;
    ratio.Init(chance);
    return ratio.Calculate();
}
}  // namespace

int ThreeWay() {
    if (Trial(set1)) return 0;
    // 0.3 of all draws is 0.375 of those left after the first.
    if (Trial(set2 / (set2 + set3))) return 1;
    return 2;
}

Layout Places() {
    Layout l;
    // The upper bound is exclusive, so this gives 0, 1 or 2.
    l.weapon = engine::Random::Range(0, kCards);
    int others[2];
    int n = 0;
    for (int i = 0; i < kCards; ++i)
        if (i != l.weapon) others[n++] = i;
    // With the weapon at 1, others is {0, 2}; pick 1 puts the coins at 2 and the diamonds at 0.
    const int pick = engine::Random::Range(0, 2);
    l.coins = others[pick];
    l.diamonds = others[1 - pick];
    return l;
}

RewardType Weapon() { return kWeapons[engine::Random::Range(0, static_cast<int>(kWeapons.size()))]; }

int Amount(RewardType type, int r, const GameData& data) {
    // Widened before multiplying. Level 10 gives 600, so a coin card adds 5 × 600 = 3000 to its
    // upgrade cost.
    const std::int64_t levelTerm = std::int64_t{data.userLevel} * 30 + 300;
    switch (type) {
        case RewardType::DIAMOND: return r == 0 ? 15 : r == 1 ? 10 : 5;
        case RewardType::GOLD: {
            const int cost = r == 0   ? data.GetTotalUpgradeLevelCost()
                             : r == 1 ? data.GetHighestAndLowestUpgradeCost()
                                      : data.GetHighestUpgradeCost();
            // In 64 bits and kept within int, as a damaged level must not wrap the prize.
            return static_cast<int>(std::clamp<std::int64_t>(cost + 5 * levelTerm, 0, std::numeric_limits<int>::max()));
        }
        default: return 1;
    }
}

}  // namespace Brasswick::RaidChestDraws
