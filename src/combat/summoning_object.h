#pragma once
// Something a summoning weapon places: a mine, a drone, a turret. The base does nothing itself.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/after_hit_object.h"
#include "combat/hit_effect.h"
#include "core/ez.h"
#include "engine/core/component.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class StateMachine;

class SummoningObject : public engine::Component {
public:
    bool canMove = false;
    Pool<HitEffect> listHitEffect;
    Pool<AfterHitObject> listAfterHitObject;
    engine::Handle<StateMachine> owner;

    template <class F>
    void Fields(F& f) {
        f("canMove", canMove);
        f("listHitEffect", listHitEffect);
        f("listAfterHitObject", listAfterHitObject);
    }
    unsigned frameHooks() const override { return kUpdate; }

    virtual void Init(glm::vec3 /*spawnPos*/, float /*damage*/, glm::quat /*rotation*/, StateMachine* /*owner*/,
                      bool /*isCrit*/, int /*layerHit*/) {}
};

}  // namespace Brasswick
