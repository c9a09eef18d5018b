#pragma once
// The arithmetic of the level results: the base prize of a level or a battle royale placement, and
// the multiplier of the dial zone under the needle.
#include <optional>

#include "home/results_reward_type.h"

namespace Brasswick::Results {

// (5 on a bonus level, else 1) x ((userLevel x 30 + 300) x percentage), in single precision,
// rounded to nearest with halves to even, worked out without int overflow and kept within
// 0..INT_MAX. A percentage outside 0..1 is clamped (logged).
int LevelPrize(int userLevel, float percentage, bool isBonus);

struct Prize {
    int amount = 0;
    RewardType type = RewardType::GOLD;
};
// Places 0-2 pay 4, 2, 1 diamonds; places 3-5 pay 200, 150, 100 coins; none for any other place.
std::optional<Prize> PlacementPrize(int placement);

// The needle's local z angle in degrees, read as -90..270 (270 and above count as negative).
float SignedNeedleAngle(float localZDegrees);
// The dial's multiplier at a signed angle: 5 in the middle down to 2 at the ends; none in the
// narrow bands between zones and beyond the ends (the last multiplier stays).
std::optional<int> ZoneMultiplier(float signedAngle);

}  // namespace Brasswick::Results
