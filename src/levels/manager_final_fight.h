#pragma once
// The waves that come out of the portal once the squad stands in the fighting zone. Wave k comes
// k x timeBetweenWave seconds after the first; the total of every wave is announced at the start,
// so the level is won only when the last enemy of the last wave is dead.
#include <vector>

#include "combat/state_machine.h"
#include "core/ez.h"
#include "core/manager_timer.h"
#include "enemies/enemy_data.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class MapData;

class ManagerFinalFight : public engine::Component {
public:
    // Every final-fight enemy detects the squad at once.
    static constexpr float kTriggerRange = 200.0f;
    static constexpr int kNoGroup = -1;

    Pool<StateMachine> listEnemyObject;  // one enemy template, copied as the waves need
    std::vector<engine::Handle<StateMachine>> listEnemyData;  // every enemy spawned, in spawn order
    std::vector<EnemyWave> listEnemyWave;                     // in order
    float timeBetweenWave = 3.0f;                             // seconds
    engine::Handle<engine::GameObject> destination;
    engine::Handle<MapData> mapData;
    int currentWave = 0;
    int currentId = 0;

    template <class F>
    void Fields(F& f) {
        f("listEnemyObject", listEnemyObject);
        f("listEnemyWave", listEnemyWave);
        f("timeBetweenWave", timeBetweenWave);
        f("destination", destination);
    }
    unsigned frameHooks() const override { return 0; }

    // Starts the final fight: ids from fromId + 1, the first wave now, the later ones on the timer.
    void Init(int fromId, engine::GameObject* destination, MapData* mapData);
    // Spawns wave currentWave and sets the timer "Wave <n>" for the next one, if there is one.
    void SpawnWave();
    void SpawnEnemyInWave(const EnemyWave& wave);

    int TotalEnemies() const;

private:
    // Where the waves come out: the level's portal on the ground, or this object without one.
    glm::vec3 SpawnPosition() const;

    ManagerTimer managerTimer_{false, this};
};

}  // namespace Brasswick
