#pragma once
// A summoned object that aims and shoots with its own built-in weapon (drone, turret): it keeps the
// enemies and piles inside its sensor and fires at the closest.
#include <vector>

#include "combat/base_component.h"
#include "combat/summoning_object.h"
#include "combat/weapon.h"
#include "core/my_event.h"
#include "engine/physics/sphere_collider.h"

namespace Brasswick {

class ShootableObject : public SummoningObject {
public:
    static constexpr float kTurnRate = 6.0f;
    static constexpr float kSummonedScale = 0.8f;

    engine::Handle<Weapon> weapon;
    float followSpeed = 2.0f;
    float attackRange = 8.0f;
    engine::Handle<engine::SphereCollider> collider;
    engine::Handle<engine::GameObject> rotatePart;
    glm::vec3 direction{0.0f};
    float distance = 0.0f;
    std::vector<engine::Handle<StateMachine>> listEnemyInRange;
    std::vector<engine::Handle<BaseComponent>> listPileInRange;

    template <class F>
    void Fields(F& f) {
        SummoningObject::Fields(f);
        f("weapon", weapon);
        f("followSpeed", followSpeed);
        f("attackRange", attackRange);
        f("collider", collider);
        f("rotatePart", rotatePart);
    }

    void Awake() override;
    void Init(glm::vec3 spawnPos, float damage, glm::quat rotation, StateMachine* owner, bool isCrit,
              int layerHit) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
    void Update() override { ShootStep(); }
    void OnEnemyDie(const EventPayload& payload);
    void OnPileDestroyed(const EventPayload& payload);

protected:
    // Turn to the closest enemy (else pile) and fire; back to rest with nothing in range.
    void ShootStep();
};

class Drone : public ShootableObject {
public:
    // Hovers at the summoning offset from its owner, then shoots.
    void Update() override;
};

class Turret : public ShootableObject {
public:
    float timeTillReposition = 2.0f;
    float distanceTillReposition = 12.0f;
    engine::Handle<engine::GameObject> visual;
    float currentTime = 0.0f;
    bool isAppear = true;

    template <class F>
    void Fields(F& f) {
        ShootableObject::Fields(f);
        f("timeTillReposition", timeTillReposition);
        f("distanceTillReposition", distanceTillReposition);
        f("visual", visual);
    }

    void Awake() override;
    void Init(glm::vec3 spawnPos, float damage, glm::quat rotation, StateMachine* owner, bool isCrit,
              int layerHit) override;
    // Left behind by a squad that walked on, it packs up and reappears at its owner.
    void Update() override;
    void OnPlayerDie(const EventPayload& payload);
};

}  // namespace Brasswick
