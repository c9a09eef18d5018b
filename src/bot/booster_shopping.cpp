/*
 * Weighs gold against the price of each booster's next level, and works out from the saved ranks
 * the merge flag that the choice takes.
 */
#include "bot/booster_shopping.h"

#include "home/booster_prices.h"

namespace Brasswick::BoosterShopping {

int BoosterToBuy(int gold, const std::vector<int>& levels, bool nextMemberMerges) {
    int best = -1;
    int bestPrice = 0;
    for (int i : {BoosterPrices::kSquadMember, BoosterPrices::kHealth, BoosterPrices::kDamage}) {
        if (static_cast<size_t>(i) >= levels.size() || BoosterPrices::IsMaxed(i, levels[static_cast<size_t>(i)])) continue;
        if (i == BoosterPrices::kSquadMember && nextMemberMerges) continue;
        const int price = BoosterPrices::PriceAt(levels[static_cast<size_t>(i)]);
        if (price > gold) continue;
        // The strict comparison keeps the earlier booster on equal prices, so the loop order is
        // the tie-break.
        if (best < 0 || price < bestPrice) best = i, bestPrice = price;
    }
    return best;
}

bool NextMemberMerges(const std::vector<int>& savedRanks) {
    constexpr int kMergeCount = 5;
    int rankOne = 1;  // the new member
    for (int rank : savedRanks) rankOne += rank == 1 ? 1 : 0;
    // Four saved rank-1 members plus the new one reach five; other ranks do not count.
    return rankOne >= kMergeCount;
}

}  // namespace Brasswick::BoosterShopping
