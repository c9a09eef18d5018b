#pragma once
// What the squad reads from EVENT_RAID_CHOOSE_SKILL: the chosen skill's type and weapon. Only the
// ally skill (type 0) concerns the squad.
#include "combat/weapon_type.h"

namespace Brasswick {

struct RaidSkillChoice {
    static constexpr int kAddAlly = 0;
    int skillType = kAddAlly;
    WeaponType weaponType = WeaponType::Pistol;
};

}  // namespace Brasswick
