/*
 * Supplies the factors InitStats multiplies into health and damage: BaseHp 10 at level 5 on HARD
 * gives 10 * 5 * 3 = 150.
 */
#include "enemies/enemy_scaling.h"

#include "data/data_use_in_game.h"

namespace Brasswick {

float EnemyScaling::HpFactor(GameDifficulty mode) {
    if (mode == GameDifficulty::NORMAL) return 1.0f;
    if (mode == GameDifficulty::HARD) return 3.0f;
    return 4.0f;
}

float EnemyScaling::DamageFactor(GameDifficulty mode) {
    if (mode == GameDifficulty::NORMAL) return 1.0f;
    if (mode == GameDifficulty::HARD) return 1.5f;
    return 2.0f;
}

int EnemyScaling::PlayerLevel() {
    const GameData* data = DataUseInGame::gameData().get();
    // Falls back to 1 because level is a multiplier, and 0 would leave enemies without health.
    return data ? data->userLevel : 1;
}

}  // namespace Brasswick
