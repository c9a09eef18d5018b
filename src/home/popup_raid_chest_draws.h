#pragma once
// The raid chest's draws: where the three rewards lie, which weapon the weapon card holds, and
// how much a coin or diamond card is worth.
#include <array>

#include "data/reward_type.h"

namespace Brasswick {
class GameData;
}

namespace Brasswick::RaidChestDraws {

inline constexpr float set1 = 0.2f, set2 = 0.3f, set3 = 0.5f;
inline constexpr int kCards = 3;
inline constexpr std::array<RewardType, 8> kWeapons{RewardType::RPG,    RewardType::MINE,   RewardType::DRONE,
                                                    RewardType::RIFLE,  RewardType::SNIPER, RewardType::TURRET,
                                                    RewardType::GRENADE, RewardType::SHOTGUN};

// 0 with 20 %, 1 with 30 %, 2 with 50 %: each step a fresh balanced-chance trial.
int ThreeWay();
// Where the three rewards lie: the weapon's place drawn first, the coins' from the other two, the
// diamonds take the last.
struct Layout {
    int weapon = 0, coins = 1, diamonds = 2;
};
Layout Places();
// A weapon kind, uniformly.
RewardType Weapon();
// A coin or diamond card's amount for the three-way result `r`: diamonds 15, 10, 5; coins an
// upgrade-cost term plus 5 × (userLevel × 30 + 300). 1 for a weapon.
int Amount(RewardType type, int r, const GameData& data);

}  // namespace Brasswick::RaidChestDraws
