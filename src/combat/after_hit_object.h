/*
 * Each blast carries its damage, shooter and crit flag, so a hit can be credited without asking
 * the shooter's weapon. Only the collider and the total lifetime come from Fields; the rest is set
 * when the blast is armed.
 */
#pragma once
// A blast: a sphere trigger that damages each unit or pile entering it during its first 0.5 s.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/physics/sphere_collider.h"

namespace Brasswick {

class StateMachine;

class AfterHitObject : public engine::Component {
public:
    static constexpr float kHarmfulSeconds = 0.5f;

    engine::Handle<engine::SphereCollider> col;
    float damage = 0.0f;
    engine::Handle<StateMachine> sm;
    bool isCrit = false;
    // True from InitStat until the countdown ends; while it is false, Update and OnTriggerEnter do
    // nothing.
    bool canDisapear = false;
    float timeLeft = 0.0f;
    float timeTillDisappear = 1.0f;

    template <class F>
    void Fields(F& f) {
        f("col", col);
        f("timeTillDisappear", timeTillDisappear);
    }
    unsigned frameHooks() const override { return kUpdate; }

    void Init(float radius, StateMachine* shooter, float damage, bool isCrit, int layerHit);
    void InitStat(float radius, float damage);
    void OnTriggerEnter(engine::Collider* other) override;
    void Update() override;
    bool harmful() const;
};

}  // namespace Brasswick
