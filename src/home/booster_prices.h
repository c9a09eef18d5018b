#pragma once
// The three stat boosters of the home screen: what a level costs and where the squad booster stops.
namespace Brasswick::BoosterPrices {

inline constexpr int kBoosterCount = 3;
inline constexpr int kDamage = 0;
inline constexpr int kHealth = 1;
inline constexpr int kSquadMember = 2;
// The squad-member booster adds one member per level; past this the squad would not fit a level.
inline constexpr int kSquadMemberMaxLevel = 300;
inline constexpr float kScaleStep = 0.1f;

// Coins for the next purchase at booster level `level`.
constexpr int PriceAt(int level) { return 200 + 100 * level; }

// Only the squad-member booster has a cap.
constexpr bool IsMaxed(int index, int level) { return index == kSquadMember && level >= kSquadMemberMaxLevel; }

}  // namespace Brasswick::BoosterPrices
