#pragma once
// The bot in a raid: enemies pour in from the gates, so chasing one out to the rim leads into the
// next. The bot fights from the inner part of the arena: it lets the members shoot whatever comes
// within range, walks towards an enemy out of range but never beyond the inner part, steps back
// from enemies that come too close (bending the retreat back towards the middle so it never ends
// against the rim), runs for an ally pickup while no enemy is near it, and waits in the middle
// between waves.
#include <optional>

#include "bot/bot_brain.h"
#include "bot/bot_observation.h"

namespace Brasswick {

class MapData;

// Whether `level` is a raid and where its arena's middle is.
void ObserveRaid(const MapData& level, BotRaidView& out);

struct RaidTacticsSettings {
    float holdRadius = 3.0f;   // how far from the middle the squad may drift before it walks back
    float rimShare = 0.55f;    // beyond this share of the arena's radius a retreat bends to the middle
    float allySafety = 1.2f;   // an ally is fetched only when no enemy is within this share of the range of it
};

// None when the level is not a raid.
std::optional<BotIntent> ChooseRaidIntent(const BotObservation& seen, const BotSettings& botSettings,
                                          const RaidTacticsSettings& settings = {});

}  // namespace Brasswick
