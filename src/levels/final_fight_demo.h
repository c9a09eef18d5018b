#pragma once
// The final-fight demo scene's director: sets the level up with the squad as level loading does,
// adds a few members, skips the path (no placed enemies) and sends the squad into the fighting
// zone, so the waves come out of the portal against it.
#include <vector>

#include "combat/mob_controller.h"
#include "engine/core/component.h"
#include "engine/core/handle_json.h"
#include "levels/map_normal.h"

namespace Brasswick {

class FinalFightDemo : public engine::Component {
public:
    engine::Handle<MobController> squad;
    engine::Handle<MapNormal> level;
    std::vector<int> memberRanks;
    int framesBeforeZone = 20;  // the members settle into their rings first

    template <class F>
    void Fields(F& f) {
        f("squad", squad);
        f("level", level);
        f("memberRanks", memberRanks);
        f("framesBeforeZone", framesBeforeZone);
    }
    unsigned frameHooks() const override { return kUpdate; }
    void Update() override;

private:
    void SetUp(MobController& s, MapNormal& map);
    int frame_ = 0;
};

}  // namespace Brasswick
