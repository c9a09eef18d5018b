/*
 * Finds the map with the most enemies by reading the level documents as JSON. PickBusiestLevel
 * counts each map of the rotation through CountLevelEnemies, which adds up the enemies over the
 * whole node tree, and works out the player level for the best one.
 */
#include "busiest_level.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "combat/level_choice.h"

namespace bench {
namespace {

// Adds this node's enemies to those of its children, recursively. Groups of 3 and 2 and a final
// wave of 4 make 9; a group or wave without its list counts as 0.
int CountIn(const nlohmann::json& node) {
    int n = 0;
    if (const auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& c : *it) {
            const std::string type = c.value("type", "");
            if (type == "ManagerEnemyMob" && c.contains("listEnemyMobData"))
                for (const auto& group : c["listEnemyMobData"]) n += static_cast<int>(group.value("enemyData", nlohmann::json::array()).size());
            if (type == "ManagerFinalFight" && c.contains("listEnemyWave"))
                for (const auto& wave : c["listEnemyWave"]) n += static_cast<int>(wave.value("listEnemy", nlohmann::json::array()).size());
        }
    }
    if (const auto it = node.find("children"); it != node.end() && it->is_array())
        for (const auto& child : *it) n += CountIn(child);
    return n;
}

// The normal level number of the k-th (0-based) normal level: the rotation moves on once per won
// normal level, and the first level plays its own fixed map.
int NormalLevelNumber(size_t k) {
    int n = 1;
    for (size_t seen = 0;; ++n) {
        if (Brasswick::KindOfLevel(n) != Brasswick::LevelKind::Normal) continue;
        if (seen++ == k) return n;
    }
}

}  // namespace

int CountLevelEnemies(const std::string& path) {
    std::ifstream in(path);
    // The false argument turns off parse exceptions, so bad JSON comes back as a discarded value
    // and is caught below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || doc.is_discarded() || !doc.is_object()) {
        std::fprintf(stderr, "busiest level: cannot read %s\n", path.c_str());
        return -1;
    }
    return CountIn(doc);
}

LevelPick PickBusiestLevel(const std::string& mapDir, const std::vector<std::string>& rotation) {
    LevelPick pick;
    for (size_t i = 0; i < rotation.size(); ++i) {
        const int enemies = CountLevelEnemies(mapDir + "/" + rotation[i] + ".json");
        // The best count starts at 0, so unreadable maps (-1) and maps without enemies are passed
        // over, and a tie keeps the earlier map.
        if (enemies <= pick.enemies) continue;
        pick.mapName = rotation[i];
        pick.enemies = enemies;
        pick.userLevel = NormalLevelNumber(i);
        pick.rotation.assign(rotation.begin() + static_cast<std::ptrdiff_t>(i), rotation.end());
    }
    return pick;
}

}  // namespace bench
