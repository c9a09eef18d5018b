/*
 * Reads the boss and its two ground markers into a BotBossView, then turns that view into an
 * intent. Leaving a marked patch comes before keeping distance from the boss, and standing is the
 * fallback. With a squad and a boss in view there is therefore always an intent, and ChooseIntent
 * looks no further.
 */
#include "bot/boss_tactics.h"

#include <algorithm>

#include "boss/boss_state_machine.h"
#include "levels/map_boss.h"

namespace Brasswick {
namespace {
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

void AddCircle(const engine::GroundMarker* m, BotBossView& out) {
    if (!m || !m->gameObject()->activeInHierarchy() || m->width <= 0.0f) return;
    const glm::vec3 at = m->transform().position();
    out.dangers.push_back({at, at, m->width * 0.5f, false});
}

void AddLane(const engine::GroundMarker* m, BotBossView& out) {
    if (!m || !m->gameObject()->activeInHierarchy() || m->length <= 0.0f) return;
    const engine::Transform& t = m->transform();
    // The marker's position is the middle of the lane, so the ends lie half a length either way: a
    // length of 10 at z = 0 facing +z runs from -5 to 5.
    const glm::vec3 half = Flat(t.forward()) * (m->length * 0.5f);
    out.dangers.push_back({t.position() - half, t.position() + half, m->width * 0.5f, true});
}

// The nearest point of the danger's centre line (a point for a circle) to `p`.
glm::vec3 ClosestOnDanger(const BotDanger& d, glm::vec3 p) {
    if (!d.isLane) return Flat(d.from);
    const glm::vec3 a = Flat(d.from), b = Flat(d.to);
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Clamping keeps the point between the two ends, which makes the danger area round off beyond
    // them. The length check avoids dividing by zero when both ends coincide.
    const float t = len2 > 1e-6f ? glm::clamp(glm::dot(Flat(p) - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}
}  // namespace

void ObserveBoss(const MapData& level, BotBossView& out) {
    // Cleared before any early return, so a boss or marker from the previous look cannot linger.
    out.Clear();
    if (!dynamic_cast<const MapBoss*>(&level)) return;
    const ManagerBoss* manager = level.managerBoss.Get();
    const auto* boss = manager ? dynamic_cast<const BossStateMachine*>(manager->boss()) : nullptr;
    if (!boss || boss->isDead || !boss->gameObject()->activeInHierarchy()) return;
    out.hasBoss = true;
    out.boss = boss->transform().position();
    AddCircle(boss->limitZone.Get(), out);
    AddLane(boss->chargeZone.Get(), out);
}

std::optional<BotIntent> ChooseBossIntent(const BotObservation& seen, const BotSettings& botSettings,
                                          const BossTacticsSettings& s) {
    const BotBossView& view = seen.boss;
    if (!seen.hasSquad || !view.hasBoss) return std::nullopt;
    const glm::vec3 c = seen.squadCentre;
    const float range = std::max(seen.attackRange, botSettings.minRange);
    for (const BotDanger& d : view.dangers) {
        const glm::vec3 nearest = ClosestOnDanger(d, c);
        glm::vec3 out = Flat(c) - nearest;
        // The first danger in the list that holds the squad decides the dodge; circles are added
        // before lanes.
        if (glm::length(out) >= d.radius) continue;
        if (d.isLane && glm::length(out) < 1e-3f) {
            // On the lane's middle line: either side will do.
            const glm::vec3 along = Flat(d.to - d.from);
            // A quarter turn of the lane's direction: along (0, 0, 10) gives (-10, 0, 0), straight
            // out to the side.
            out = glm::length(along) > 1e-4f ? glm::vec3(-along.z, 0.0f, along.x) : glm::vec3(1, 0, 0);
        } else if (glm::length(out) < 1e-3f) {
            out = Flat(c - view.boss);
            if (glm::length(out) < 1e-3f) out = {0, 0, -1};
        }
        // The branches above replace a near-zero offset because normalize needs a length. With
        // radius 3 and margin 1.5 the target lies 4.5 from the centre line.
        const glm::vec3 target = nearest + glm::normalize(out) * (d.radius + s.dodgeMargin);
        return BotIntent{BotAction::Walk, {target.x, c.y, target.z}, BotReason::TooClose};
    }
    const float d = GroundDistance(c, view.boss);
    // At a range of 10 the squad backs off when the boss is nearer than 6.
    if (d < s.keepShare * range) {
        glm::vec3 away = Flat(c - view.boss);
        if (glm::length(away) < 1e-3f) away = {0, 0, -1};
        const glm::vec3 target = Flat(c) + glm::normalize(away) * s.retreatStep;
        return BotIntent{BotAction::Walk, {target.x, c.y, target.z}, BotReason::TooClose};
    }
    return BotIntent{BotAction::Stand, glm::vec3(0.0f), BotReason::InRange};
}

}  // namespace Brasswick
