#pragma once
// The ranges the game can use for the numbers of the player record. A stored record is clamped to
// them on load, so that the arithmetic done on it (prices, prizes, level strips) cannot overflow.
#include <string>
#include <vector>

#include "data/game_data.h"

namespace Brasswick {

namespace GameDataLimits {
// Player level, booster levels, squad member and battle pass levels. Far past any real player;
// level × 30 + 300 (the level prize) and level × 100 + 200 (a booster) stay well inside an int.
inline constexpr int kMaxLevel = 100000;
// Coins, diamonds, counters, ids and prices. Leaves room for several of the largest prizes to be
// added within one run before an int would overflow.
inline constexpr int kMaxCount = 1000000000;
// Damage and health multipliers (1 + 0.1 per booster level).
inline constexpr float kMaxScale = 1.0e6f;
}  // namespace GameDataLimits

// Clamps every number of the record to its range (levels at least 1, counts at least 0, ids at
// least -1, scales finite and above 0). Returns one line per value changed.
std::vector<std::string> ClampGameDataRanges(GameData& data);

}  // namespace Brasswick
