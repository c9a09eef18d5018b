/*
 * Turns one observation into one intent through a fixed chain of checks in which the first answer
 * wins: squad, boss, raid, final fight, enemies, piles, zone, path ahead, waiting allies.
 * Distances ignore height. Walks to an enemy, the zone or the path ahead go through WalkVia, which
 * may send the squad to a cheap ally first; a back-off never does. The code here keeps no state
 * between calls, so each decision rests on the current observation and settings.
 */
#include "bot/bot_brain.h"

#include <algorithm>
#include <limits>

#include "bot/bonus_tactics.h"
#include "bot/boss_tactics.h"
#include "bot/raid_tactics.h"

namespace Brasswick {
namespace {

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// Gives a zero vector when the points practically coincide, instead of dividing by zero; callers
// must check for it before normalizing.
glm::vec3 FlatDirection(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 d = Flat(to - from);
    const float len = glm::length(d);
    return len > 1e-4f ? d / len : glm::vec3(0.0f);
}

// Index of the enemy nearest to `p`, or -1.
int Nearest(const std::vector<glm::vec3>& points, glm::vec3 p) {
    int best = -1;
    float bestD = std::numeric_limits<float>::max();
    for (size_t i = 0; i < points.size(); ++i) {
        const float d = GroundDistance(points[i], p);
        // The first of equally near points wins, and an empty list leaves -1, which must not be
        // used as an index.
        if (d < bestD) bestD = d, best = static_cast<int>(i);
    }
    return best;
}

bool NearAnyEnemy(const BotObservation& seen, glm::vec3 p, float reach) {
    for (const glm::vec3& e : seen.enemies)
        if (GroundDistance(e, p) < reach) return true;
    return false;
}

// The ally worth the detour on the way to `goal`, if any.
int CheapAlly(const BotObservation& seen, glm::vec3 goal, float range, const BotSettings& s) {
    const glm::vec3 c = seen.squadCentre;
    const float direct = GroundDistance(c, goal);
    int best = -1;
    float bestCost = s.allyDetourBudget;
    for (size_t i = 0; i < seen.allies.size(); ++i) {
        const glm::vec3 a = seen.allies[i];
        if (NearAnyEnemy(seen, a, range + s.allyEnemyMargin)) continue;  // picking it up means walking into fire
        // The extra walking compared with going straight. With the goal 8 away and an ally halfway
        // along but 3 to the side, it is 5 + 5 - 8 = 2, well inside the default budget of 7.
        const float cost = GroundDistance(c, a) + GroundDistance(a, goal) - direct;
        // Starting from the budget makes one comparison serve as both limit and minimum; a cost
        // equal to the budget still counts.
        if (cost <= bestCost) bestCost = cost, best = static_cast<int>(i);
    }
    return best;
}

BotIntent Walk(glm::vec3 target, BotReason reason) { return {BotAction::Walk, target, reason}; }
BotIntent Stand(BotReason reason) { return {BotAction::Stand, glm::vec3(0.0f), reason}; }

// Walks to `goal`, or first to an ally that costs little extra.
BotIntent WalkVia(const BotObservation& seen, glm::vec3 goal, float range, BotReason reason, const BotSettings& s) {
    const int ally = CheapAlly(seen, goal, range, s);
    if (ally >= 0) return Walk(seen.allies[static_cast<size_t>(ally)], BotReason::Ally);
    return Walk(goal, reason);
}

}  // namespace

float GroundDistance(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(a - b)); }

const char* ToString(BotReason reason) {
    switch (reason) {
        case BotReason::NoSquad: return "no squad";
        case BotReason::FinalFight: return "final fight";
        case BotReason::InRange: return "in range";
        case BotReason::TooClose: return "too close";
        case BotReason::Approach: return "approach";
        case BotReason::Ally: return "ally";
        case BotReason::Zone: return "zone";
        case BotReason::Ahead: return "ahead";
        case BotReason::Hold: return "hold the middle";
        case BotReason::Nothing: return "nothing";
    }
    return "?";
}

BotIntent ChooseIntent(const BotObservation& seen, const BotSettings& s) {
    if (!seen.hasSquad) return Stand(BotReason::NoSquad);
    // Boss and raid tactics are asked before the final-fight check, so a squad facing a boss can
    // still dodge when placedInZone is set.
    if (auto boss = ChooseBossIntent(seen, s)) return *boss;
    if (auto raid = ChooseRaidIntent(seen, s)) return *raid;
    if (seen.placedInZone) return Stand(BotReason::FinalFight);
    const glm::vec3 c = seen.squadCentre;
    const float range = std::max(seen.attackRange, s.minRange);

    const int nearest = Nearest(seen.enemies, c);
    if (nearest >= 0) {
        const glm::vec3 e = seen.enemies[static_cast<size_t>(nearest)];
        const float d = GroundDistance(c, e);
        // With a range of 10 and the default shares, the squad backs off below 4, stands from 4 to
        // 8, and beyond that walks to a point 7 short of the enemy.
        if (d < s.tooCloseShare * range) {
            // Away from every enemy that is that close, so a back-off never turns into another group.
            glm::vec3 away(0.0f);
            // The sum takes in enemies within the whole range, not just those under the too-close
            // share, and each counts equally whatever its distance.
            for (const glm::vec3& other : seen.enemies)
                if (GroundDistance(c, other) < range) away += FlatDirection(other, c);
            // Enemies on opposite sides cancel out, so the nearest alone then sets the direction.
            // If the squad stands right on that enemy this is zero too, and the way back along the
            // path is used.
            if (glm::length(away) < 1e-3f) away = FlatDirection(e, c);
            if (glm::length(away) < 1e-3f) away = seen.hasPathAhead ? -FlatDirection(c, seen.pathAhead) : glm::vec3(0, 0, -1);
            return Walk(c + glm::normalize(away) * s.retreatStep, BotReason::TooClose);
        }
        if (d <= s.standShare * range) return Stand(BotReason::InRange);
        // Stop short of the nearest enemy rather than at it: the group stays in front, not around us.
        const glm::vec3 approach = e + FlatDirection(e, c) * (s.approachShare * range);
        return WalkVia(seen, approach, range, BotReason::Approach, s);
    }
    // From here on no enemy is seen, so only the detour budget limits which ally WalkVia picks.
    if (auto pile = ChoosePileIntent(seen, s)) return *pile;
    if (seen.zoneShown) return WalkVia(seen, seen.zone, range, BotReason::Zone, s);
    if (seen.hasPathAhead) return WalkVia(seen, seen.pathAhead, range, BotReason::Ahead, s);
    // With no goal left there is no detour to measure, so the nearest ally is fetched however far
    // away it is. The emptiness check keeps Nearest from returning -1 here.
    if (!seen.allies.empty()) return Walk(seen.allies[static_cast<size_t>(Nearest(seen.allies, c))], BotReason::Ally);
    return Stand(BotReason::Nothing);
}

}  // namespace Brasswick
