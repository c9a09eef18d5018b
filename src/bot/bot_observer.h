#pragma once
// Fills a BotObservation from the running Gameplay scene: the squad from its controller, enemies
// and waiting allies from the units that are alive and shown, the fighting zone once it is shown,
// and the path's far end from the level's walkable ground.
#include "bot/bot_observation.h"
#include "engine/core/handle.h"

namespace Brasswick {

class MapData;

class BotObserver {
public:
    // False when no level is loaded (the observation is then cleared).
    bool Observe(BotObservation& out);
    // Forget the level (a new one is loaded).
    void Reset();

private:
    void FindPathAhead(MapData& level, BotObservation& out);

    engine::Handle<MapData> level_;
    bool pathKnown_ = false;
    glm::vec3 pathAhead_{0.0f};
};

}  // namespace Brasswick
