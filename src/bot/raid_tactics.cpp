/*
 * Reads the arena from the level, then picks one intent from what was seen. The choices are tried
 * in a fixed order and the first that fits wins: retreat, fetch an ally, stand and shoot,
 * approach, return to the middle. Distances are taken on the ground plane, and most limits are
 * shares of the squad's range.
 */
#include "bot/raid_tactics.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh_surface.h"
#include "levels/map_data.h"

namespace Brasswick {
namespace {

glm::vec3 FlatUnit(glm::vec3 v) {
    v.y = 0.0f;
    const float len = glm::length(v);
    return len > 1e-4f ? v / len : glm::vec3(0.0f);
}

// With no enemies this gives the largest float, so the retreat and stand tests fail and an ally
// counts as unthreatened.
float NearestEnemyDistance(const BotObservation& seen, glm::vec3 p) {
    float best = std::numeric_limits<float>::max();
    for (const glm::vec3& e : seen.enemies) best = std::min(best, GroundDistance(e, p));
    return best;
}

}  // namespace

void ObserveRaid(const MapData& level, BotRaidView& out) {
    out.Clear();
    if (!level.managerRaid.Get()) return;
    out.inRaid = true;
    const engine::GameObject* spawn = level.TeamSpawnPosition.Get();
    out.centre = spawn ? spawn->transform().position() : level.transform().position();
    out.radius = 0.0f;
    auto* surface = level.gameObject()->GetComponentInChildren<engine::NavMeshSurface>(true);
    if (auto* filter = surface ? surface->gameObject()->GetComponent<engine::MeshFilter>() : nullptr) {
        const glm::vec3 scale = filter->gameObject()->transform().lossyScale();
        // The shorter side decides, after scaling: 40 by 30 at scale 1 gives a radius of 15.
        // Without a mesh it stays 0, which turns off the rim rules below.
        out.radius = 0.5f * std::min(filter->size.x * scale.x, filter->size.z * scale.z);
    }
}

std::optional<BotIntent> ChooseRaidIntent(const BotObservation& seen, const BotSettings& s, const RaidTacticsSettings& r) {
    if (!seen.hasSquad || !seen.raid.inRaid) return std::nullopt;
    const glm::vec3 c = seen.squadCentre;
    const glm::vec3 middle = seen.raid.centre;
    const float range = std::max(seen.attackRange, s.minRange);
    const float nearest = NearestEnemyDistance(seen, c);

    if (nearest < s.tooCloseShare * range) {
        glm::vec3 away(0.0f);
        for (const glm::vec3& e : seen.enemies)
            if (GroundDistance(c, e) < range) away += FlatUnit(c - e);
        // Near the rim a straight retreat runs into it: lean towards the middle instead.
        const float fromMiddle = GroundDistance(c, middle);
        // Each enemy in range pushes with length 1 and the middle pulls with 1.5. A lone enemy
        // pushing straight outwards leaves 1 - 1.5 = -0.5, so the squad turns inwards.
        if (seen.raid.radius > 0 && fromMiddle > r.rimShare * seen.raid.radius)
            away += 1.5f * FlatUnit(middle - c);
        away = FlatUnit(away);
        // Enemies on opposite sides can cancel out. The middle is then the way to go, and a squad
        // already standing there takes a fixed direction, so the step is never zero.
        if (glm::length(away) < 1e-3f) away = FlatUnit(middle - c);
        if (glm::length(away) < 1e-3f) away = glm::vec3(0, 0, -1);
        return BotIntent{BotAction::Walk, c + away * s.retreatStep, BotReason::TooClose};
    }

    // An ally pickup no enemy stands near is worth the run.
    const glm::vec3* ally = nullptr;
    float allyDistance = std::numeric_limits<float>::max();
    for (const glm::vec3& a : seen.allies) {
        // With a range of 10 and the default 1.2, an enemy nearer than 12 to the ally rules it
        // out.
        if (NearestEnemyDistance(seen, a) < r.allySafety * range) continue;
        if (const float d = GroundDistance(c, a); d < allyDistance) allyDistance = d, ally = &a;
    }
    if (ally) return BotIntent{BotAction::Walk, *ally, BotReason::Ally};

    if (nearest <= s.standShare * range) return BotIntent{BotAction::Stand, glm::vec3(0.0f), BotReason::InRange};
    if (!seen.enemies.empty()) {
        // An enemy that outranges the members stops where it is and shoots: go to it, stopping
        // short, but never out to the rim where the next wave comes in.
        const glm::vec3* target = nullptr;
        float best = std::numeric_limits<float>::max();
        for (const glm::vec3& e : seen.enemies)
            if (const float d = GroundDistance(c, e); d < best) best = d, target = &e;
        // The point lies on the line from the enemy back to the squad, a share of the range away
        // from the enemy.
        glm::vec3 approach = *target + FlatUnit(c - *target) * (s.approachShare * range);
        const float limit = seen.raid.radius > 0 ? r.rimShare * seen.raid.radius : 0.0f;
        const glm::vec3 out = approach - middle;
        // With a radius of 20 and the default share the limit is 11, so a point 16 out is pulled
        // back to 11 in the same direction.
        if (limit > 0 && glm::length(glm::vec3(out.x, 0, out.z)) > limit) approach = middle + FlatUnit(out) * limit;
        return BotIntent{BotAction::Walk, approach, BotReason::Approach};
    }
    // Reached only with no enemies and no ally to fetch. The hold radius leaves some slack, so
    // small drifts do not set the squad walking.
    if (GroundDistance(c, middle) > r.holdRadius) return BotIntent{BotAction::Walk, middle, BotReason::Hold};
    return BotIntent{BotAction::Stand, glm::vec3(0.0f), BotReason::Nothing};
}

}  // namespace Brasswick
