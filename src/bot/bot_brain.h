#pragma once
// What the bot wants to do next, from one observed situation: where to walk, or to stand. It walks
// the path towards the enemies, stops at fighting distance (members shoot on their own within
// range), backs off from a group it came too close to, detours for a waiting ally when that costs
// little, enters the fighting zone once it shows and stands during the final fight.
#include <glm/glm.hpp>

#include "bot/bot_observation.h"

namespace Brasswick {

struct BotSettings {
    float standShare = 0.8f;         // stand once the nearest enemy is within this share of the range
    float tooCloseShare = 0.4f;      // back off when an enemy is closer than this share of the range
    float approachShare = 0.7f;      // walk to this share of the range short of the nearest enemy
    float retreatStep = 4.0f;        // how far a back-off aims
    float allyDetourBudget = 7.0f;   // extra walking accepted to pick up an ally
    float allyEnemyMargin = 1.0f;    // an ally this far inside an enemy's range (plus the margin) is left
    float minRange = 2.0f;           // the range assumed when the squad reports none
};

enum class BotAction { Stand, Walk };

enum class BotReason { NoSquad, FinalFight, InRange, TooClose, Approach, Ally, Zone, Ahead, Hold, Nothing };
const char* ToString(BotReason reason);

struct BotIntent {
    BotAction action = BotAction::Stand;
    glm::vec3 target{0.0f};
    BotReason reason = BotReason::Nothing;
};

BotIntent ChooseIntent(const BotObservation& seen, const BotSettings& settings = {});

// Distance on the ground plane.
float GroundDistance(glm::vec3 a, glm::vec3 b);

}  // namespace Brasswick
