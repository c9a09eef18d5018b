#include "bot/booster_shopping.h"

#include "home/booster_prices.h"

namespace Brasswick::BoosterShopping {

int BoosterToBuy(int gold, const std::vector<int>& levels) {
    int best = -1;
    int bestPrice = 0;
    for (int i : {BoosterPrices::kSquadMember, BoosterPrices::kHealth, BoosterPrices::kDamage}) {
        if (static_cast<size_t>(i) >= levels.size() || BoosterPrices::IsMaxed(i, levels[static_cast<size_t>(i)])) continue;
        const int price = BoosterPrices::PriceAt(levels[static_cast<size_t>(i)]);
        if (price > gold) continue;
        if (best < 0 || price < bestPrice) best = i, bestPrice = price;
    }
    return best;
}

}  // namespace Brasswick::BoosterShopping
