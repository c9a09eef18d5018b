#pragma once
// One of the six selectable raids as saved.
#include <string>

namespace Brasswick {

struct RaidProgress {
    int mapId = 0;
    int mapProgress = 0;  // difficulties already beaten (a GameDifficulty value, counting past the last)
    std::string mapName;
    int rewardAmount = 0;

    template <class F>
    void Fields(F& f) {
        f("mapId", mapId);
        f("mapProgress", mapProgress);
        f("mapName", mapName);
        f("rewardAmount", rewardAmount);
    }
    friend bool operator==(const RaidProgress&, const RaidProgress&) = default;
};

}  // namespace Brasswick
