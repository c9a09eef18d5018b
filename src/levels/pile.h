#pragma once
// A gold pile of a bonus level: a stack of plates that shots knock off one at a time. Its ID is the
// pile's index in the level. The top plate has `currentHp`; once that falls below 0 the plate goes,
// with a coin burst, and the next plate starts afresh (damage beyond a plate is lost). The last
// plate takes the pile with it.
#include <memory>
#include <vector>

#include "combat/base_component.h"
#include "core/ez.h"
#include "core/manager_timer.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "levels/manager_pile.h"
#include "levels/pile_level.h"

namespace Brasswick {

class Pile : public BaseComponent {
public:
    float plateBaseHp = 10;  // one plate's health at player level 1
    Pool<PileLevel> listPileLevel;  // one plate template
    engine::Handle<engine::BoxCollider> coll;  // what shots hit
    Pool<engine::ParticleSystem> psCoinBurst;  // one coin-burst template
    std::vector<engine::Handle<PileLevel>> listObject;  // standing plates, bottom first
    float currentHp = 0;

    template <class F>
    void Fields(F& f) {
        BaseComponent::Fields(f);
        f("plateBaseHp", plateBaseHp);
        f("listPileLevel", listPileLevel);
        f("coll", coll);
        f("psCoinBurst", psCoinBurst);
    }

    void Awake() override;

    // Stacks the plates of `data` and sizes the collider over them.
    void Init(const PileData& data);
    // A hit on a pile with no plate left (or a pile not standing) changes nothing.
    void OnCollisionWithProjectile(float damage) override;

    int platesStanding() const { return static_cast<int>(listObject.size()); }
    // Health of a fresh plate at the player's level.
    float PlateHp() const;

private:
    void KnockOffTopPlate();
    void PlayCoinBurst(glm::vec3 at);
    void Fall();

    std::unique_ptr<ManagerTimer> managerTimer_;
};

}  // namespace Brasswick
