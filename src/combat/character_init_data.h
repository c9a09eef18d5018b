#pragma once
// The set-up record of one squad member, built by the squad controller.
#include <glm/glm.hpp>

#include "combat/cosmetic_data.h"
#include "data/weapon_type.h"

namespace Brasswick {

class MobController;

struct CharacterInitData {
    int ID = 0;
    glm::vec3 direction{0.0f};  // from the centre member to this member's place
    float distance = 0.0f;
    bool isCenter = false;
    float MovementSpeed = 0.0f;
    glm::vec3 spawnPos{0.0f};
    MobController* controller = nullptr;
    WeaponType weaponType = WeaponType::Pistol;
    CosmeticData cosmeticData;
    int PlayerLevel = 1;  // rank
};

}  // namespace Brasswick
