#pragma once
// Values kept only while the app runs, never stored.
#include <string>

#include "core/game_difficulty.h"

namespace Brasswick {

struct SaveGame {
    // Copied from the record on every load from storage; read by the audio player.
    static inline bool Sound = true;
    static inline bool Music = true;
    // The map the next level load must use instead of the rotation ("" for none), and its
    // difficulty; both consumed by that load.
    static inline std::string MapForceStart;
    static inline GameDifficulty diff = GameDifficulty::NORMAL;
    // Raid map id of the last forced raid, read when the raid ends.
    static inline int MapForceStartID = -1;
};

}  // namespace Brasswick
