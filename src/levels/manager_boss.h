#pragma once
// The boss of a boss level: which one, its pooled template, and the wall that closes the arena
// once it is out.
#include "boss/boss_type.h"
#include "combat/state_machine.h"
#include "core/ez.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class MapData;

class ManagerBoss : public engine::Component {
public:
    // The boss sees the whole arena at once.
    static constexpr float kTriggerRange = 200.0f;
    static constexpr int kBossId = 0;
    static constexpr int kBossGroup = 0;

    engine::Handle<engine::GameObject> blockEntrance;
    BossType bossType = BossType::Blue;
    Pool<StateMachine> listBoss;  // the boss template, waiting inactive

    template <class F>
    void Fields(F& f) {
        f("blockEntrance", blockEntrance);
        f("bossType", bossType);
        f("listBoss", listBoss);
    }
    unsigned frameHooks() const override { return 0; }

    // Closes the arena and brings the boss out of the level's portal (or this object without
    // one). Returns the boss, or null when the level has none to bring.
    StateMachine* Init(MapData* mapBoss);
    StateMachine* boss() const { return boss_.Get(); }

private:
    engine::Handle<StateMachine> boss_;
};

}  // namespace Brasswick
