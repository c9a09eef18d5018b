/*
 * Turns the running scene into the plain values the bot decides on. Each look clears the
 * observation, finds the current level through the gameplay manager, then fills in the squad, the
 * path ahead, the zone, the units and the special-level views. Between looks it keeps only the
 * level and the far end of its path, which is worked out once per level and again after a reset.
 */
#include "bot/bot_observer.h"

#include <cmath>

#include "bot/bonus_tactics.h"
#include "bot/boss_tactics.h"
#include "bot/raid_tactics.h"
#include "combat/ally.h"
#include "combat/mob_controller.h"
#include "combat/player_state_machine.h"
#include "combat/shown_units.h"
#include "combat/state_machine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh_surface.h"
#include "levels/manager_gameplay.h"
#include "levels/map_data.h"

namespace Brasswick {

void BotObserver::Reset() {
    level_ = nullptr;
    pathKnown_ = false;
}

// Needs the squad's position already in `out`, as it stands in for a missing spawn point. Without
// a ground mesh the path stays unknown, so the next look searches again.
void BotObserver::FindPathAhead(MapData& level, BotObservation& out) {
    pathKnown_ = true;
    auto* surface = level.gameObject()->GetComponentInChildren<engine::NavMeshSurface>(true);
    auto* filter = surface ? surface->gameObject()->GetComponent<engine::MeshFilter>() : nullptr;
    if (!filter) {
        pathKnown_ = false;
        return;
    }
    // The far end of the ground's long side, a little short of its edge, from where the squad starts.
    const engine::Transform& t = filter->gameObject()->transform();
    const glm::vec3 half = 0.5f * filter->size;
    const bool alongZ = half.z >= half.x;
    // Ground 10 wide and 60 long has halves 5 and 30, so the ends lie 28 from its middle; ground
    // under 4 long gives 0, never a negative reach.
    const float reach = std::max(0.0f, (alongZ ? half.z : half.x) - 2.0f);
    const glm::vec3 endA = t.TransformPoint(alongZ ? glm::vec3(0, 0, reach) : glm::vec3(reach, 0, 0));
    const glm::vec3 endB = t.TransformPoint(alongZ ? glm::vec3(0, 0, -reach) : glm::vec3(-reach, 0, 0));
    engine::GameObject* spawn = level.TeamSpawnPosition.Get();
    const glm::vec3 from = spawn ? spawn->transform().position() : out.squadCentre;
    // The end farther from the start counts as ahead; a tie takes the first.
    pathAhead_ = glm::distance(from, endA) >= glm::distance(from, endB) ? endA : endB;
    pathAhead_.y = from.y;
}

// False leaves `out` cleared. True promises only a level, so check `hasSquad` before using the
// squad's values.
bool BotObserver::Observe(BotObservation& out) {
    out.Clear();
    ManagerGameplay* gameplay = ManagerGameplay::Instance();
    MapData* level = gameplay ? gameplay->mapData.Get() : nullptr;
    if (!level) return false;
    // A path found on the previous level's ground must not steer the squad on this one.
    if (level_.Get() != level) {
        level_ = level;
        pathKnown_ = false;
    }

    if (auto* squad = dynamic_cast<MobController*>(gameplay->mobController.Get()); squad && squad->center()) {
        const PlayerStateMachine* centre = squad->center();
        out.hasSquad = true;
        out.squadCentre = centre->transform().position();
        // Size counts every listed member, health only the living: a centre with 100 and members
        // with 40 and 0 give size 3, health 140.
        out.squadSize = 1 + static_cast<int>(squad->listCharacter.size());
        out.squadHealth = centre->CurrentHp;
        for (const auto& member : squad->listCharacter)
            if (const PlayerStateMachine* m = member.Get(); m && m->CurrentHp > 0) out.squadHealth += m->CurrentHp;
        out.attackRange = centre->AttackRange > 0 ? centre->AttackRange : squad->highestAtkRange;
        out.placedInZone = squad->isEndGame || squad->isForceMoving;
    }
    if (!pathKnown_) FindPathAhead(*level, out);
    // `pathAhead` may hold an old point while this is false.
    out.hasPathAhead = pathKnown_;
    out.pathAhead = pathAhead_;

    if (engine::GameObject* zone = level->FightingZone.Get(); zone && zone->activeInHierarchy()) {
        out.zoneShown = true;
        out.zone = zone->transform().position();
    }

    // Enemies may live under the level or at the scene's top level: every shown unit of the scene.
    const engine::Scene* scene = &engine::SceneManager::ActiveScene();
    const ShownUnits& shown = ShownUnitsIn(*level->gameObject()->engine());
    for (StateMachine* unit : shown.units) {
        // The units are gathered per engine, not per level, so those of other scenes are dropped
        // here.
        if (unit->CurrentHp <= 0 || !unit->alive() || unit->gameObject()->scene() != scene) continue;
        if (dynamic_cast<PlayerStateMachine*>(unit)) continue;  // our own squad
        out.enemies.push_back(unit->transform().position());
    }
    for (Ally* ally : shown.allies)
        if (ally->alive() && ally->gameObject()->scene() == scene) out.allies.push_back(ally->transform().position());
    ObservePiles(*level, out.piles);
    ObserveBoss(*level, out.boss);
    ObserveRaid(*level, out.raid);
    return true;
}

}  // namespace Brasswick
