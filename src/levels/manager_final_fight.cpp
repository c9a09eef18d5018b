/*
 * Runs the final fight as a chain of timed waves. Init resets the state and spawns the first wave
 * at once; SpawnWave then sets a timer that calls it again until the list runs out. Enemies come
 * out at the portal, and currentWave and currentId carry the progress between calls.
 */
#include "levels/manager_final_fight.h"

#include <string>

#include "core/manager_event.h"
#include "engine/core/transform.h"
#include "levels/map_data.h"

namespace Brasswick {

void ManagerFinalFight::Init(int fromId, engine::GameObject* zone, MapData* level) {
    Ez::Refresh(listEnemyObject);
    listEnemyData.clear();
    listEnemyData.reserve(static_cast<size_t>(TotalEnemies()));
    mapData = level;
    destination = zone;
    currentWave = 0;
    // IDs start just after fromId and run on across waves: from 12, waves of 3 and 4 get 13 to 15
    // and 16 to 19.
    currentId = fromId + 1;
    if (listEnemyObject.empty())
        Ez::LogError("ManagerFinalFight: " + gameObject()->name() + " has no enemy template; no wave can come");
    SpawnWave();
    // Carries the authored total of all waves, though only the first has been spawned by now.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_FINAL_FIGHT_SPAWN, TotalEnemies());
}

void ManagerFinalFight::SpawnWave() {
    if (currentWave < 0 || currentWave >= static_cast<int>(listEnemyWave.size())) return;
    SpawnEnemyInWave(listEnemyWave[static_cast<size_t>(currentWave)]);
    // Moved on before the timer is set, so the timer's key and callback refer to the next wave.
    // The last wave sets no timer.
    currentWave += 1;
    if (currentWave < static_cast<int>(listEnemyWave.size()))
        managerTimer_.Set("Wave " + std::to_string(currentWave), timeBetweenWave, [this] { SpawnWave(); });
}

glm::vec3 ManagerFinalFight::SpawnPosition() const {
    const MapData* level = mapData.Get();
    const engine::GameObject* portal = level ? level->Portal.Get() : nullptr;
    glm::vec3 p = portal ? portal->transform().position() : transform().position();
    p.y = 0.0f;
    return p;
}

void ManagerFinalFight::SpawnEnemyInWave(const EnemyWave& wave) {
    if (mapData && !mapData->Portal)
        Ez::LogError("ManagerFinalFight: the level has no portal; the wave comes out at " + gameObject()->name());
    const glm::vec3 at = SpawnPosition();
    for (const EnemyData& data : wave.listEnemy) {
        StateMachine* enemy = Ez::GetClone(listEnemyObject, 0, true);
        if (!enemy) {
            Ez::LogError("ManagerFinalFight: no enemy to spawn for id " + std::to_string(currentId));
            // A failed spawn still uses up its ID, so later enemies keep the IDs their place in
            // the lists gives them.
            currentId += 1;
            continue;
        }
        // Init marks the enemy active; the body type matters only to a letter-bodied template.
        enemy->Init(at, currentId, kNoGroup, data.weaponType, data.bodyType, kTriggerRange, GameDifficulty::NORMAL);
        enemy->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        listEnemyData.emplace_back(enemy);
        currentId += 1;
    }
}

}  // namespace Brasswick
