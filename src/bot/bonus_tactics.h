#pragma once
// The bot on a bonus level: the members shoot gold piles on their own within range, so the bot
// walks from pile to pile, nearest first, and stands while one is within reach.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "bot/bot_brain.h"
#include "bot/bot_observation.h"

namespace Brasswick {

class MapData;

// Where the level's standing piles (with plates left) are, appended to `out`.
void ObservePiles(const MapData& level, std::vector<glm::vec3>& out);

// Toward the nearest standing pile: stand once it is within the stand share of the range, else walk
// to the approach share of the range short of it. None when no pile stands.
std::optional<BotIntent> ChoosePileIntent(const BotObservation& seen, const BotSettings& settings);

}  // namespace Brasswick
