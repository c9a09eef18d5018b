#pragma once
// The boss of a boss level: which one, and the wall that closes the arena once it is out.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "levels/boss_type.h"

namespace Brasswick {

class ManagerBoss : public engine::Component {
public:
    engine::Handle<engine::GameObject> blockEntrance;
    BossType bossType = BossType::Blue;

    template <class F>
    void Fields(F& f) {
        f("blockEntrance", blockEntrance);
        f("bossType", bossType);
    }
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
