#pragma once
// One shot as a weapon fires it, handed straight to the level's pools (ProjectilePools), which turn
// it into a flying projectile; also the payload of EVENT_SPAWN_PROJECTILE.
#include <glm/glm.hpp>
#include <string>

#include "data/weapon_type.h"

namespace Brasswick {

class StateMachine;

struct ProjectileData {
    glm::vec3 to{0.0f};
    glm::vec3 from{0.0f};
    float damage = 0.0f;
    StateMachine* owner = nullptr;
    int layerHit = 0;
    WeaponType weaponType = WeaponType::NONE;
    bool isCrit = false;
    std::string hitSound;
};

}  // namespace Brasswick
