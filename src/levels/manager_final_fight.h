#pragma once
// The waves that come out of the portal once the squad stands in the fighting zone.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "levels/enemy_data.h"

namespace Brasswick {

class ManagerFinalFight : public engine::Component {
public:
    std::vector<EnemyWave> listEnemyWave;  // in order
    float timeBetweenWave = 3.0f;          // seconds
    engine::Handle<engine::GameObject> destination;
    int currentWave = 0;
    int currentId = 0;

    template <class F>
    void Fields(F& f) {
        f("listEnemyWave", listEnemyWave);
        f("timeBetweenWave", timeBetweenWave);
        f("destination", destination);
    }
    unsigned frameHooks() const override { return 0; }

    int TotalEnemies() const;
};

}  // namespace Brasswick
