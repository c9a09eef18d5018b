#pragma once
// The squad demo scene's director: sets the squad up on the level's spawn point, shows members
// of the given ranks (as allies, so they keep their ranks) and lays out the waiting allies.
#include <vector>

#include "combat/manager_ally_mob.h"
#include "combat/mob_controller.h"
#include "engine/core/component.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class SquadDemo : public engine::Component {
public:
    engine::Handle<MobController> squad;
    engine::Handle<engine::GameObject> spawn;
    engine::Handle<ManagerAllyMob> allies;
    std::vector<int> memberRanks;
    int hat = -1;  // a shop hat to show (as the shop sends it), -1 for the saved choice

    template <class F>
    void Fields(F& f) {
        f("squad", squad);
        f("spawn", spawn);
        f("allies", allies);
        f("memberRanks", memberRanks);
        f("hat", hat);
    }
    unsigned frameHooks() const override { return kUpdate; }
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace Brasswick
