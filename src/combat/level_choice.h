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
};

// The kind of level number n (1 is the fixed first map; of every ten, 4 and 10 are bonus levels,
// 5 a raid, 7 a boss, the others normal).
LevelKind KindOfLevel(int userLevel);

// The forced map when one is given, else the next map of the rotation of n's kind; a kind whose
// rotation is used up draws one of its full list at random.
LevelChoice ChooseLevel(const GameData& data, std::string_view mapForceStart);

// After a level ends: drops the first name of the rotation that the finished level used. True when
// the record changed (the caller saves). Uses userLevel as it is when the result is handled.
bool AdvanceRotation(GameData& data, const EndGameData& end);

// The walkable ground's tint for level n (six rows, eight levels each, repeating every 48), 0..1.
glm::vec4 GroundTint(int userLevel);
// Which ground variant level n shows: 0 for 1-9, 1 for 10-19, 2 for 20-29, then again.
int GroundVariant(int userLevel);

}  // namespace Brasswick
