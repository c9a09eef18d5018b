#pragma once
// Drone, mine, turret: summons objects while the level runs instead of firing shots.
#include "combat/summoning_object.h"
#include "combat/weapon.h"
#include "core/my_event.h"

namespace Brasswick {

class SummoningWeapon : public Weapon {
public:
    static constexpr int kUnlimited = -1;

    Pool<SummoningObject> listSummoningObject;
    int ObjectNumber = kUnlimited;  // -1: one per AttackTime without end; n > 0: n in total
    glm::vec3 spawnPosOffset{0.0f};

    template <class F>
    void Fields(F& f) {
        Weapon::Fields(f);
        f("listSummoningObject", listSummoningObject);
        f("ObjectNumber", ObjectNumber);
        f("spawnPosOffset", spawnPosOffset);
    }

    void Awake() override;
    // Set up after the level started (a weapon change, a late member): it starts at once.
    void Init(StateMachine* sm, int layer, WeaponType type, bool canAffectRange) override;
    void Shoot(glm::vec3) override {}
    void StopShooting() override {}
    void Update() override;
    void OnGameStart(const EventPayload&);
    SummoningObject* Summon();
    int summoned() const { return summoned_; }

private:
    bool gameStarted_ = false;
    int summoned_ = 0;
    void Begin();
};

}  // namespace Brasswick
