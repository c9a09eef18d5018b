#pragma once
// What the bot sees of a running level, gathered from the scene: plain values, so decisions can be
// tested from a hand-made situation. Positions are world positions; the ground is the x-z plane.
#include <vector>

#include <glm/glm.hpp>

#include "bot/boss_view.h"
#include "bot/raid_view.h"

namespace Brasswick {

struct BotObservation {
    bool hasSquad = false;
    glm::vec3 squadCentre{0.0f};
    int squadSize = 0;            // members and the centre
    float squadHealth = 0;        // the centre's and the members' health together
    float attackRange = 0;        // the centre's reach; members shoot on their own within theirs
    bool placedInZone = false;    // the squad stands in the fighting zone: the final fight is on
    bool hasPathAhead = false;
    glm::vec3 pathAhead{0.0f};    // the far end of the walkable ground, seen from the spawn point
    std::vector<glm::vec3> enemies;  // living enemies
    std::vector<glm::vec3> allies;   // waiting allies that can be picked up
    std::vector<glm::vec3> piles;    // gold piles still standing (bonus levels)
    bool zoneShown = false;
    glm::vec3 zone{0.0f};
    BotBossView boss;  // boss levels
    BotRaidView raid;  // raid levels

    void Clear() {
        hasSquad = placedInZone = hasPathAhead = zoneShown = false;
        squadSize = 0;
        squadHealth = attackRange = 0;
        enemies.clear();
        allies.clear();
        piles.clear();
        boss.Clear();
        raid.Clear();
    }
};

}  // namespace Brasswick
