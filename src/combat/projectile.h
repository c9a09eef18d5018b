#pragma once
// A flying shot taken from the level's pool: launched level at the muzzle's height towards the aimed
// point, it hits units and piles directly or through a blast, and returns to the pool when spent.
#include <glm/glm.hpp>
#include <string>

#include "combat/after_hit_object.h"
#include "combat/hit_effect.h"
#include "combat/id_component.h"
#include "core/ez.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class StateMachine;

class Projectile : public IDComponent {
public:
    static constexpr float kEnemySpeedFactor = 0.5f;

    Pool<HitEffect> listHitEffect;
    Pool<AfterHitObject> listAfterHitObject;
    float lifeTime = 2.0f;
    float speed = 20.0f;
    float explodeRadius = 1.0f;
    engine::Handle<engine::GameObject> visual;
    float modSpeed = 0.0f;
    glm::vec3 to{0.0f};
    glm::vec3 from{0.0f};
    bool startMoving = false;
    float damage = 0.0f;
    engine::Handle<StateMachine> owner;
    bool isCrit = false;
    std::string hitSound;
    float timeCounter = 0.0f;

    template <class F>
    void Fields(F& f) {
        IDComponent::Fields(f);
        f("listHitEffect", listHitEffect);
        f("listAfterHitObject", listAfterHitObject);
        f("lifeTime", lifeTime);
        f("speed", speed);
        f("explodeRadius", explodeRadius);
        f("visual", visual);
    }
    unsigned frameHooks() const override { return kUpdate; }

    void Init(glm::vec3 to, glm::vec3 from, float damage, StateMachine* owner, int layerHit, bool isCrit,
              const std::string& hitSound);
    void InitStat(glm::vec3 to, glm::vec3 from, float damage);
    void InitAfterInitObject();
    void InitHitEffect();
    bool hasBlast() const { return !listAfterHitObject.empty(); }

protected:
    void PlayHitSound() const;
    // Straight flight shared by the bullets: level heading, fixed scale, life countdown.
    void FlyStraight(float dt);
    // Contact of a bullet; `stops` ends the flight at the first unit or pile.
    void HitByBullet(engine::Collider* other, bool stops);
};

// Stops at the first unit or pile.
class Bullet : public Projectile {
public:
    void Update() override { FlyStraight(Ez::TimeMod()); }
    void OnTriggerEnter(engine::Collider* other) override { HitByBullet(other, true); }
};

// Passes through every unit and pile on its line until its life runs out.
class StraightThroughBullet : public Projectile {
public:
    void Update() override { FlyStraight(Ez::TimeMod()); }
    void OnTriggerEnter(engine::Collider* other) override { HitByBullet(other, false); }
};

}  // namespace Brasswick
