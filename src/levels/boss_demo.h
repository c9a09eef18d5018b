#pragma once
// The boss demo scenes' director: puts the squad on its spawn point and brings the scene's boss
// out in front of it, as a boss level does when the squad reaches the arena.
#include "combat/mob_controller.h"
#include "combat/state_machine.h"
#include "core/ez.h"
#include "engine/core/component.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class BossDemo : public engine::Component {
public:
    engine::Handle<MobController> squad;
    engine::Handle<engine::GameObject> spawn, bossSpawn;
    Pool<StateMachine> listBoss;

    template <class F>
    void Fields(F& f) {
        f("squad", squad);
        f("spawn", spawn);
        f("bossSpawn", bossSpawn);
        f("listBoss", listBoss);
    }
    unsigned frameHooks() const override { return kUpdate; }
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace Brasswick
