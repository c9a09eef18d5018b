#pragma once
// Which level object the player's level number loads, how the map rotation moves on after a won
// level, and the ground's look for a level number.
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

#include "data/end_game_data.h"
#include "data/game_data.h"

namespace Brasswick {

enum class LevelKind { First, Normal, Bonus, Raid, Boss, Forced };

struct LevelChoice {
    std::string mapName;  // "map1", "mapGold0" ...
    std::string path;     // "Map/" + mapName
    LevelKind kind = LevelKind::Normal;
    int level = 0;        // the player level it was chosen for
};

// The kind of level number n (1 is the fixed first map; of every ten, 4 and 10 are bonus levels,
// 5 a raid, 7 a boss, the others normal).
LevelKind KindOfLevel(int userLevel);

// The forced map when one is given, else the next map of the rotation of n's kind; a kind whose
// rotation is used up draws one of its full list at random.
LevelChoice ChooseLevel(const GameData& data, std::string_view mapForceStart);

// After a won level: drops the first name of the rotation of the kind `played` was (a kind whose
// rotation is used up drops a normal name instead). The first map and a forced map belong to no
// rotation. True when the record is to be saved. Judged by the played level, not by userLevel,
// which some kinds raise before their result is handled and others after.
bool AdvanceRotation(GameData& data, const LevelChoice& played, const EndGameData& end);

// The walkable ground's tint for level n (six rows, eight levels each, repeating every 48), 0..1.
glm::vec4 GroundTint(int userLevel);
// Which ground variant level n shows: 0 for 1-9, 1 for 10-19, 2 for 20-29, then again.
int GroundVariant(int userLevel);

}  // namespace Brasswick
