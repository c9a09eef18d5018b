#pragma once
// One skill offered in a raid; the chosen one travels with EVENT_RAID_CHOOSE_SKILL to the squad.
#include "combat/skill_type.h"
#include "data/weapon_type.h"

namespace Brasswick {

struct SkillSlotData {
    SkillType skillType = SkillType::ADD_ALLY;
    WeaponType weaponType = WeaponType::Pistol;  // the added ally's weapon for ADD_ALLY
    int id = 0;                                  // the card it was offered on
};

}  // namespace Brasswick
