#pragma once
// The three stat boosters of the home screen: what a level costs and where the squad booster stops.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Brasswick::BoosterPrices {

inline constexpr int kBoosterCount = 3;
inline constexpr int kDamage = 0;
inline constexpr int kHealth = 1;
inline constexpr int kSquadMember = 2;
// The squad-member booster adds one member per level; past this the squad would not fit a level.
inline constexpr int kSquadMemberMaxLevel = 300;
inline constexpr float kScaleStep = 0.1f;

// Coins for the next purchase at booster level `level`; worked out in 64 bits and kept within
// 0..INT_MAX, so a damaged level cannot wrap into a negative price.
constexpr int PriceAt(int level) {
    const std::int64_t price = 200 + 100 * std::int64_t{level};
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

// Only the squad-member booster has a cap.
constexpr bool IsMaxed(int index, int level) { return index == kSquadMember && level >= kSquadMemberMaxLevel; }

}  // namespace Brasswick::BoosterPrices
