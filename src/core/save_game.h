#pragma once
// Values kept only while the game runs, never stored; one set per running game.
#include <string>

#include "core/game_difficulty.h"

namespace Brasswick {

struct SaveGame {
    // The running game's.
    static SaveGame& Get();

    // Copied from the record on every load from storage; read by the audio player.
    bool Sound = true;
    bool Music = true;
    // The map the next level load must use instead of the rotation ("" for none), and its
    // difficulty; both consumed by that load.
    std::string MapForceStart;
    GameDifficulty diff = GameDifficulty::NORMAL;
    // Raid map id of the last forced raid, read when the raid ends.
    int MapForceStartID = -1;
};

}  // namespace Brasswick
