#pragma once
// The enemies demo scene's director: sets the squad up on its spawn point and spawns the scene's
// enemy groups in front of it, as a level does when the game starts.
#include "combat/mob_controller.h"
#include "engine/core/component.h"
#include "engine/core/handle_json.h"
#include "levels/manager_enemy_mob.h"

namespace Brasswick {

class EnemiesDemo : public engine::Component {
public:
    engine::Handle<MobController> squad;
    engine::Handle<engine::GameObject> spawn;
    engine::Handle<ManagerEnemyMob> groups;

    template <class F>
    void Fields(F& f) {
        f("squad", squad);
        f("spawn", spawn);
        f("groups", groups);
    }
    unsigned frameHooks() const override { return kUpdate; }
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace Brasswick
