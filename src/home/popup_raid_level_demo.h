#pragma once
// The raid menu's demo scenes: over a made-up record held in memory only (never saved), opens the
// game-mode choice, the raid list or the difficulty choice of one raid.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Brasswick {

class RaidMenuDemo : public engine::Component {
public:
    std::string show = "list";  // "mode", "list" or "difficulty"
    int userLevel = 14;
    std::vector<int> mapProgress{2, 1};  // saved progress of the first raids
    int mapId = 1;                       // the raid of the difficulty choice

    template <class F>
    void Fields(F& f) {
        f("show", show);
        f("userLevel", userLevel);
        f("mapProgress", mapProgress);
        f("mapId", mapId);
    }

    void Start() override;
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
