#pragma once
// A level scene with physics and the projectile pool, target dummies that record every hit, and
// helpers to arm a dummy holder with a weapon document and watch the shots it raises.
#include <string>
#include <vector>

#include "combat/combat_watch.h"
#include "squad_fixture.h"
#include "combat/manager_character_weapon.h"
#include "combat/manager_pooling.h"
#include "combat/payload_as.h"
#include "combat/projectile_data.h"
#include "combat/state_machine.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"

namespace weapons_test {

struct RecordedHit {
    float damage = 0;
    Brasswick::StateMachine* attacker = nullptr;
    bool isCrit = false;
};

// A unit that takes hits without dying and remembers them.
class TargetDummy : public Brasswick::StateMachine {
public:
    std::vector<RecordedHit> hits;
    void Hit(float damage, Brasswick::StateMachine* attacker, bool isCrit) override {
        hits.push_back({damage, attacker, isCrit});
    }
    float total() const {
        float t = 0;
        for (auto& h : hits) t += h.damage;
        return t;
    }
};

class WeaponsTest : public squad_test::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        engine::SceneManager::LoadScene(squad_test::kScene);
        Step();
        engine::EngineLocal<Brasswick::CombatWatch>().shot = [this](const Brasswick::ProjectileData& d) {
            shots.push_back(d);
        };
    }

    // A dummy at `pos` on `layer`, facing +Z; `damage` is its unit damage.
    TargetDummy* MakeDummy(glm::vec3 pos, const char* layer = "Enemy", float damage = 10.0f, int id = 0) {
        auto* g = engine::GameObject::Create("Dummy");
        g->SetLayer(engine::Layers::NameToLayer(layer));
        g->transform().SetPosition(pos);
        auto* col = g->AddComponent<engine::CapsuleCollider>();
        col->radius = 0.45f;
        col->height = 2.0f;
        col->center = {0, 1, 0};
        auto* d = g->AddComponent<TargetDummy>();
        d->Damage = damage;
        d->ID = id;
        return d;
    }
    // A holder (a dummy) with a weapon manager armed with `type`.
    Brasswick::ManagerCharacterWeapon* Arm(TargetDummy* holder, Brasswick::WeaponType type,
                                           const char* layer = "PlayerProjectile") {
        auto* m = holder->gameObject()->AddComponent<Brasswick::ManagerCharacterWeapon>();
        holder->ManagerWeapon = m;
        m->Init(type, *holder, layer);
        return m;
    }
    Brasswick::ManagerPooling* MakePool() {
        auto* tmpl = engine::Resources::LoadPrefab("Effects/ManagerPooling");
        EXPECT_NE(tmpl, nullptr);
        return tmpl ? engine::Instantiate(tmpl)->GetComponent<Brasswick::ManagerPooling>() : nullptr;
    }
    // Holds the trigger of `weapons` down for `frames` frames, aiming at `at`.
    void Hold(Brasswick::CharacterWeapons* weapons, glm::vec3 at, int frames) {
        for (int i = 0; i < frames; ++i) {
            weapons->ShootMain(at);
            if (weapons->HasSecondWeapon()) weapons->ShootSecond(at);
            Step();
        }
    }

    std::vector<Brasswick::ProjectileData> shots;
};

}  // namespace weapons_test
