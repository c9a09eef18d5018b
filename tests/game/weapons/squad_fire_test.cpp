#include <set>

#include "combat/shootable_object.h"
#include "combat/summoning_weapon.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using Brasswick::WeaponType;

// Damage one member's weapons may deal: its weapons' shot damage and its summoned guns'.
std::vector<float> DamagesOf(Brasswick::PlayerStateMachine& member) {
    std::vector<float> out;
    std::vector<Brasswick::Weapon*> weapons;
    member.gameObject()->GetComponentsInChildren<Brasswick::Weapon>(weapons, true);
    for (auto* w : weapons) out.push_back(w->WeaponDamage);
    auto* m = dynamic_cast<Brasswick::ManagerCharacterWeapon*>(member.ManagerWeapon.Get());
    if (auto* s = m ? dynamic_cast<Brasswick::SummoningWeapon*>(m->currentWeapon.Get()) : nullptr)
        for (auto& h : s->listSummoningObject)
            if (auto* so = dynamic_cast<Brasswick::ShootableObject*>(h.Get()); so && so->weapon)
                out.push_back(so->weapon->WeaponDamage);
    return out;
}

// One member of each weapon faces a row of dummies; every weapon lands hits of its own damage.
TEST_F(WeaponsTest, SquadWithEveryWeaponDamagesARowOfDummiesAsItsDataSays) {
    SaveSquad({1});
    MakeSquad({0, 0, 0});
    ASSERT_NE(squad, nullptr);
    MakePool();
    const WeaponType types[] = {WeaponType::Pistol, WeaponType::AK47,    WeaponType::Axe,
                                WeaponType::Grenade, WeaponType::RPG,    WeaponType::Shotgun,
                                WeaponType::Sniper,  WeaponType::Drone,  WeaponType::Mine,
                                WeaponType::Turret};
    std::vector<Brasswick::PlayerStateMachine*> members;
    for (WeaponType t : types) {
        Brasswick::PlayerStateMachine* m = squad->AddAlly(t, -2, 1);
        ASSERT_NE(m, nullptr);
        members.push_back(m);
    }
    Step(90);  // into formation
    Brasswick::ManagerEvent::RaiseEvent(Brasswick::EventCMD::EVENT_GAME_START);

    // A dummy ahead of each member, inside its weapon's reach.
    std::vector<TargetDummy*> row;
    for (size_t i = 0; i < members.size(); ++i) {
        const float reach = std::min(members[i]->AttackRange * 0.5f, 3.0f);
        row.push_back(MakeDummy(members[i]->transform().position() + glm::vec3(0, 0, reach), "Enemy", 1,
                                100 + static_cast<int>(i)));
    }
    Step(60 * 6);

    for (size_t i = 0; i < members.size(); ++i) {
        Brasswick::PlayerStateMachine* m = members[i];
        const std::vector<float> allowed = DamagesOf(*m);
        int hits = 0;
        for (TargetDummy* d : row)
            for (const RecordedHit& h : d->hits) {
                if (h.attacker != m) continue;
                ++hits;
                const bool known = std::any_of(allowed.begin(), allowed.end(),
                                               [&](float a) { return std::abs(a - h.damage) < 1e-4f; });
                EXPECT_TRUE(known) << "weapon " << static_cast<int>(types[i]) << " dealt " << h.damage;
            }
        EXPECT_GT(hits, 0) << "weapon " << static_cast<int>(types[i]) << " dealt no damage";
        // The main weapon itself landed hits, not only the second pistol (the mine waits for
        // someone to step on it and is checked on its own).
        auto* mw = dynamic_cast<Brasswick::ManagerCharacterWeapon*>(m->ManagerWeapon.Get());
        ASSERT_NE(mw, nullptr);
        const bool secondOnly = mw->HasSecondWeapon() && types[i] != WeaponType::Mine;
        if (secondOnly) {
            int notPistol = 0;
            for (TargetDummy* d : row)
                for (const RecordedHit& h : d->hits)
                    if (h.attacker == m && std::abs(h.damage - mw->currentSecond->WeaponDamage) > 1e-4f) ++notPistol;
            EXPECT_GT(notPistol, 0) << "weapon " << static_cast<int>(types[i]) << " only hit with its pistol";
        }
        EXPECT_GT(m->Damage, 0.0f);
    }
}

}  // namespace
}  // namespace weapons_test
