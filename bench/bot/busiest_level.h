#pragma once
// Picks the normal level with the most enemies (placed groups plus final-fight waves) from the
// level documents, and the player level at which the normal rotation reaches it.
#include <string>
#include <vector>

namespace bench {

struct LevelPick {
    std::string mapName;  // "" when no document could be read
    int enemies = 0;      // placed and final-fight together
    int userLevel = 0;    // the normal level number that plays it
    std::vector<std::string> rotation;  // the rest of the normal rotation, starting with mapName
};

// Enemies in the level document at `path`: -1 (logged to stderr) when it cannot be read.
int CountLevelEnemies(const std::string& path);

// The busiest of `rotation` (the normal maps in play order) under `mapDir`; the first of equals.
LevelPick PickBusiestLevel(const std::string& mapDir, const std::vector<std::string>& rotation);

}  // namespace bench
