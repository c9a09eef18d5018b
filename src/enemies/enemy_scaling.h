#pragma once
// How an enemy's numbers grow: health and damage rise linearly with the player's level and are
// multiplied by the difficulty; speed stays as authored.
#include "core/game_difficulty.h"

namespace Brasswick {

struct EnemyScaling {
    // 1 for NORMAL, 3 for HARD, 4 for anything else.
    static float HpFactor(GameDifficulty mode);
    // 1 for NORMAL, 1.5 for HARD, 2 for anything else.
    static float DamageFactor(GameDifficulty mode);
    // The saved player level (1 before any record is loaded).
    static int PlayerLevel();
};

}  // namespace Brasswick
