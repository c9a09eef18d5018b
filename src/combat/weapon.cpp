/*
 * Carries a weapon from setup to shot. Init binds it to a holder and settles its damage, Shoot
 * checks the cooldown and calls the kind's Fire, and RaiseProjectile packs the current damage,
 * layer and critical draw into a record for the engine's ProjectilePools. Shoot and Update share
 * startAttack and currentTime, so the countdown moves only once a shot was asked for. Init comes
 * first, since a shot reads the owner and layer it stores.
 */
#include "combat/weapon.h"

#include "combat/projectile_data.h"
#include "combat/projectile_pools.h"
#include "combat/state_machine.h"
#include "core/ez.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"

namespace Brasswick {

void Weapon::Init(StateMachine* sm, int layer, WeaponType type, bool canAffectRange) {
    ratio.Init(critChance);
    owner = sm;
    currentTime = -1.0f;
    layerHit = layer;
    weaponType = type;
    if (!sm) return;
    MountModel(*sm);
    if (canAffectRange) sm->AttackRange = attackRange;
    WeaponDamage = baseDamage * sm->Damage;
    // Reads layerHit, so the layer must already be stored. With baseDamage 1.5 and a holder's
    // Damage of 10, WeaponDamage is 15, but 10 on the enemy projectile layer.
    if (isEnemyWeapon()) {
        sm->AttackSpeed = AttackTime;
        WeaponDamage = sm->Damage;
    }
}

namespace {
engine::Transform* FindByName(engine::Transform& root, std::string_view name) {
    if (root.gameObject()->name() == name) return &root;
    for (engine::Transform* c : root.children())
        if (engine::Transform* t = FindByName(*c, name)) return t;
    return nullptr;
}
}  // namespace

void Weapon::MountModel(StateMachine& sm) {
    engine::GameObject* m = model.Get();
    if (!m) return;
    engine::Transform* socket = FindByName(sm.transform(), "WeaponSocket");
    if (!socket) return;  // a holder without hands (summoned objects, test dummies) keeps it in place
    for (engine::Transform* c : socket->children())
        if (c->gameObject() != m && c->gameObject()->name() == "Gun") c->gameObject()->SetActive(false);
    m->transform().SetParent(socket, false);
    m->transform().SetLocalPosition(glm::vec3(0.0f));
    m->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}

bool Weapon::isEnemyWeapon() const { return layerHit == engine::Layers::NameToLayer(kEnemyProjectileLayer); }

void Weapon::SetUnitDamage(float unitDamage) { WeaponDamage = isEnemyWeapon() ? unitDamage : baseDamage * unitDamage; }

void Weapon::Shoot(glm::vec3 to) {
    // Set before the cooldown test: after StopShooting the countdown stands still, and a refused
    // call must start it again or currentTime would never drop.
    startAttack = true;
    if (currentTime > 0.0f) return;
    Fire(to);
    ++shotsFired_;
    currentTime = AttackTime;
}

void Weapon::OnDestroy() {
    // A model still below this transform is left alone here; one moved to a socket elsewhere is
    // not among this object's children and needs its own Destroy.
    if (engine::GameObject* m = model.Get(); m && !m->transform().IsChildOf(&transform())) engine::Destroy(m);
}

void Weapon::Update() {
    if (startAttack) currentTime -= Ez::TimeMod();
}

glm::vec3 Weapon::muzzlePosition() const {
    if (engine::GameObject* g = gunPos.Get()) return g->transform().position();
    return transform().position();
}

void Weapon::PlayMuzzleEffect(glm::vec3 to) {
    if (listMuzzleEffect.empty()) return;
    engine::ParticleSystem* ps = listMuzzleEffect.front().Get();
    if (!ps) return;
    engine::GameObject* fx = ps->gameObject();
    if (!fx->activeSelf()) {
        if (engine::GameObject* g = gunPos.Get()) {
            fx->transform().SetParent(&g->transform(), false);
            fx->transform().SetPosition(g->transform().position());
        }
        fx->transform().LookAt(to);
        fx->SetActive(true);
    }
    ps->Play();
}

void Weapon::RaiseProjectile(glm::vec3 to, glm::vec3 from) {
    // Straight to the level's pools: a shot is one-to-one and the hottest traffic of a fight.
    ProjectileData data;
    data.to = to;
    data.from = from;
    data.damage = WeaponDamage;
    data.owner = owner.Get();
    data.layerHit = layerHit;
    data.weaponType = weaponType;
    // Drawn anew on each call, so a kind that raises several projectiles per shot gets a separate
    // draw for each.
    data.isCrit = ratio.Calculate();
    data.hitSound = hitSound;
    engine::EngineLocal<ProjectilePools>().Fire(data);
}

}  // namespace Brasswick
