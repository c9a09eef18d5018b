#pragma once
// Which stat booster the bot buys before a level, as a player spending coins between levels
// would: the cheapest it can pay for, the squad-member booster first among equal prices, then
// health, then damage. It never taps one it cannot pay for (that would offer an ad instead), and
// leaves the squad-member booster while one more member would merge five into one: a single
// higher-ranked member is weaker in a fight than the five it replaces.
#include <vector>

namespace Brasswick::BoosterShopping {

// The booster index (0 damage, 1 health, 2 squad member) to buy with `gold`, or -1.
int BoosterToBuy(int gold, const std::vector<int>& boosterLevels, bool nextMemberMerges);

// Whether one more rank-1 member would make five of a rank in the saved squad (given by its ranks).
bool NextMemberMerges(const std::vector<int>& savedRanks);

}  // namespace Brasswick::BoosterShopping
