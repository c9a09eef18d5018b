#pragma once
// The one line the autoplay run prints for each finished level:
//   level=<n> map=<name> kind=<normal|boss|bonus|raid> result=<win|lose> sim_seconds=<s>
#include <string>

namespace Brasswick {

enum class PlayedLevelKind { Normal, Boss, Bonus, Raid };

struct LevelResult {
    int level = 0;          // the player level the level was played at
    std::string map;        // the level object's name ("map0")
    PlayedLevelKind kind = PlayedLevelKind::Normal;
    bool win = false;
    double simSeconds = 0;  // simulated time from the start to the end of the level
};

const char* KindName(PlayedLevelKind kind);
// Seconds with one decimal; the map name is printed as it stands, with blanks made '_' so the line
// stays a list of key=value words.
std::string FormatLevelResultLine(const LevelResult& result);

}  // namespace Brasswick
