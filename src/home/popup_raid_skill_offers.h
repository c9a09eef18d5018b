#pragma once
// The three allies the skill choice offers: cards 0 and 1 two different weapons of the common
// three, card 2 one of the strong two (the card behind a video).
#include <array>

#include "combat/skill_slot_data.h"

namespace Brasswick::RaidSkillOffers {

inline constexpr std::array<WeaponType, 3> kCommon{WeaponType::Shotgun, WeaponType::Sniper, WeaponType::AK47};
inline constexpr std::array<WeaponType, 2> kStrong{WeaponType::Grenade, WeaponType::RPG};
inline constexpr int kCount = 3;
// The card that needs a video.
inline constexpr int kStrongCard = 2;

// Fresh draws from the game's random generator; ids 0, 1, 2 in card order.
std::array<SkillSlotData, kCount> Draw();

}  // namespace Brasswick::RaidSkillOffers
