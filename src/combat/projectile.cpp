/*
 * Launches a shot, moves it along a fixed line and resolves its contacts. Init comes first, since
 * it sets the line, speed, damage and countdown used later. The startMoving flag gates both
 * movement and contacts, and drops when the life runs out or a stopping hit lands.
 */
#include "combat/projectile.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/hit_target.h"
#include "combat/state_machine.h"
#include "combat/weapon.h"
#include "core/manager_audio.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"

namespace Brasswick {

void Projectile::Init(glm::vec3 aimed, glm::vec3 muzzle, float dmg, StateMachine* shooter, int layerHit, bool crit,
                      const std::string& sound) {
    InitStat(aimed, muzzle, dmg);
    hitSound = sound;
    isCrit = crit;
    owner = shooter;
    gameObject()->SetLayer(layerHit);
    const bool enemyShot = layerHit == engine::Layers::NameToLayer(Weapon::kEnemyProjectileLayer);
    // A shot on the enemy layer flies at half speed, so 20 becomes 10.
    modSpeed = enemyShot ? speed * kEnemySpeedFactor : speed;
}

void Projectile::InitStat(glm::vec3 aimed, glm::vec3 muzzle, float dmg) {
    engine::Transform& t = transform();
    t.SetRotation(glm::quat(1, 0, 0, 0));
    t.SetPosition(muzzle);
    // The target takes the muzzle's height: aiming at (3, 0, 4) from (0, 1, 0) gives (3, 1, 4).
    to = {aimed.x, muzzle.y, aimed.z};
    from = muzzle;
    if (aimed != muzzle) t.LookAt(aimed);
    startMoving = true;
    damage = dmg;
    timeCounter = lifeTime;
}

void Projectile::PlayHitSound() const {
    if (!hitSound.empty()) ManagerAudio::PlaySound(hitSound, false);
}

void Projectile::InitAfterInitObject() {
    AfterHitObject* blast = Ez::GetClone(listAfterHitObject, 0, false);
    if (!blast) return;
    blast->transform().SetPosition(to);
    blast->Init(explodeRadius, owner.Get(), damage, isCrit, gameObject()->layer());
}

void Projectile::InitHitEffect() {
    HitEffect* fx = Ez::GetClone(listHitEffect, 0, false);
    if (!fx) return;
    fx->transform().SetPosition(to);
    fx->Init(explodeRadius);
}

void Projectile::FlyStraight(float dt) {
    engine::Transform& t = transform();
    t.SetLocalScale(glm::vec3(1.0f));
    const glm::vec3 f = t.forward();
    if (f.x != 0.0f || f.z != 0.0f) t.LookAt(t.position() + glm::vec3(f.x, 0.0f, f.z));
    if (!startMoving) return;
    const glm::vec3 line = to - from;
    // A zero-length line cannot be normalized, so such a shot stays put until its life ends.
    if (glm::dot(line, line) > 0.0f) t.SetPosition(t.position() + glm::normalize(line) * modSpeed * dt);
    // With the defaults the reach is about 20 * 2 = 40 units, or 20 for an enemy shot.
    timeCounter -= dt;
    if (timeCounter <= 0.0f) {
        startMoving = false;
        gameObject()->SetActive(false);
    }
}

void Projectile::HitByBullet(engine::Collider* other, bool stops) {
    // Contacts reported after the flight has ended do nothing.
    if (!startMoving) return;
    PlayHitSound();
    const HitTarget target = FindHitTarget(other);
    if (!target.any()) return;
    if (target.unit && target.unit == owner.Get()) return;  // never the shooter itself
    // The blast receives the damage instead of the touched target, so this contact does not deal
    // it twice.
    if (hasBlast())
        InitAfterInitObject();
    else
        DealDamage(target, damage, owner.Get(), isCrit);
    InitHitEffect();
    if (stops) {
        startMoving = false;
        gameObject()->SetActive(false);
    }
}

}  // namespace Brasswick
