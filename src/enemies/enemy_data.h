#pragma once
// Enemies as level documents author them: one enemy, a group placed along the path, and a wave of
// the final fight.
#include <vector>

#include "combat/body_type.h"
#include "data/weapon_type.h"

namespace Brasswick {

struct EnemyData {
    BodyType bodyType = BodyType::NONE;
    WeaponType weaponType = WeaponType::Pistol;

    template <class F>
    void Fields(F& f) {
        f("BodyType", bodyType);
        f("WeaponType", weaponType);
    }
    friend bool operator==(const EnemyData&, const EnemyData&) = default;
};

// One group, in spawn order.
struct EnemyMobData {
    std::vector<EnemyData> enemyData;

    template <class F>
    void Fields(F& f) {
        f("enemyData", enemyData);
    }
};

// One wave of the final fight.
struct EnemyWave {
    std::vector<EnemyData> listEnemy;

    template <class F>
    void Fields(F& f) {
        f("listEnemy", listEnemy);
    }
};

}  // namespace Brasswick
