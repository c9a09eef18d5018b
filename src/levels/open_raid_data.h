#pragma once
// Payload of EVENT_CHOOSE_RAID: the raid picked in the raid menu and its difficulty.
#include "core/game_difficulty.h"

namespace Brasswick {

struct OpenRaidData {
    GameDifficulty difficulty = GameDifficulty::NORMAL;
    int mapId = 0;

    template <class F>
    void Fields(F& f) {
        f("difficulty", difficulty);
        f("mapId", mapId);
    }
};

}  // namespace Brasswick
