#pragma once
// The bot on a boss level: the members shoot the boss on their own, so the bot stands and keeps its
// distance, and steps out of a blast circle or a rush lane while it is marked on the ground.
#include <optional>

#include <glm/glm.hpp>

#include "bot/bot_brain.h"
#include "bot/boss_view.h"

namespace Brasswick {

class MapData;

// The living boss of `level` (if it is a boss level) and its markers that show.
void ObserveBoss(const MapData& level, BotBossView& out);

struct BossTacticsSettings {
    float keepShare = 0.6f;    // back off when the boss is closer than this share of the range
    float dodgeMargin = 1.5f;  // how far beyond a marked edge a dodge aims
    float retreatStep = 4.0f;
};

// Out of a marked patch when the squad stands in one, else away from a boss that came close, else
// stand while the boss is within range. None when there is no boss.
std::optional<BotIntent> ChooseBossIntent(const BotObservation& seen, const BotSettings& botSettings,
                                          const BossTacticsSettings& settings = {});

}  // namespace Brasswick
