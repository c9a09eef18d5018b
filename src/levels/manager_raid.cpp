/*
 * Runs a raid as a chain of waves. Init resets the counters, starts wave 0 and fills the enemy
 * pool. SpawnWave counts a wave's enemies at once but leaves each turn to a timer, whose callback
 * hands it to SpawnEnemyInTurn. NextWave starts the following wave, passing over empty ones, and
 * calls Win after the last. Once isOver_ is set, by Win or by a game-over event, turns still
 * waiting on their timers spawn nothing.
 */
#include "levels/manager_raid.h"

#include <algorithm>

#include "combat/payload_as.h"
#include "core/manager_event.h"
#include "enemies/enemy_state_machine.h"
#include "engine/core/transform.h"
#include "levels/raid_map_data.h"
#include "levels/raid_start_data.h"

namespace Brasswick {

void ManagerRaid::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, this, &ManagerRaid::OnEnemyDie);
    // A death after the end (a shot still in flight) must not win a lost raid or open a popup.
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &ManagerRaid::OnGameOver);
}

void ManagerRaid::OnDestroy() { ManagerEvent::RemoveEventsOf(this); }

void ManagerRaid::Init(GameDifficulty raidMode) {
    const int waves = static_cast<int>(listEnemyRaidWave.size());
    // The interface shows the wave panel and the skill gauge from this.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_START, RaidStartData{waves, !listSkillPopUpData.empty()});

    // The counters are reset before SpawnWave(0), which adds to numberOfEnemyCurrentWave instead
    // of setting it.
    mode = raidMode;
    currentWave = 0;
    currentTurn = 0;
    totalEnemy = 0;
    currentId = 1;
    numberOfEnemyCurrentWave = 0;
    isOver_ = false;
    listEnemyData.clear();
    Ez::Refresh(listAllyObject);
    Ez::Refresh(listEnemyObject);
    if (listEnemyObject.empty())
        Ez::LogError("ManagerRaid: " + gameObject()->name() + " has no enemy template; no enemy can come");

    SpawnWave(0);

    if (!listAllySpawnData.empty()) numEnemyKillToSpawnAlly = listAllySpawnData.front().numEnemyNeedToKill;
    if (!listSkillPopUpData.empty()) numEnemyKillToGetSkill = listSkillPopUpData.front().numEnemyNeedToKill;

    totalEnemy = TotalEnemies();
    listEnemyData.reserve(static_cast<size_t>(totalEnemy));
    PrewarmEnemies(EnemiesNeededAtOnce());
    currentEnemyNumber = totalEnemy;

    // Without enemies in the first wave no death would ever move the raid on.
    if (numberOfEnemyCurrentWave <= 0) {
        Ez::LogError("ManagerRaid: " + gameObject()->name() +
                     (waves == 0 ? " has no waves; the raid is won at once" : " has no enemies in wave 1; it is passed over"));
        NextWave();
    }
}

void ManagerRaid::PrewarmEnemies(int count) {
    // Taken out together, so each one after the free ones is a new copy; then all back in.
    std::vector<StateMachine*> taken;
    // A negative count would become a huge size_t, hence the clamp.
    taken.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) {
        StateMachine* e = Ez::GetClone(listEnemyObject, 0, true);
        if (!e) break;
        taken.push_back(e);
    }
    for (StateMachine* e : taken) e->gameObject()->SetActive(false);
}

void ManagerRaid::SpawnWave(int wave) {
    if (wave < 0 || wave >= static_cast<int>(listEnemyRaidWave.size())) return;
    const std::vector<EnemySpawnTurn>& turns = listEnemyRaidWave[static_cast<size_t>(wave)].listEnemySpawnTurn;
    for (size_t i = 0; i < turns.size(); ++i) {
        // Counted now, not when the turn fires, so the wave does not look finished while later
        // turns are still waiting: turns of 3 and 2 enemies give 5 at once.
        numberOfEnemyCurrentWave += static_cast<int>(turns[i].listEnemyData.size());
        const float delay = turns[i].timeToSpawn + Ez::Random(-kTurnJitterSeconds, kTurnJitterSeconds);
        const int turn = static_cast<int>(i);
        // The callback keeps indices, not a reference to the turn, and looks the turn up again
        // when it fires.
        managerTimer_.Set(kTurnTimerPrefix + std::to_string(i), delay, [this, wave, turn] {
            // A wave passed over (it had no enemies) lets its turns go by.
            if (isOver_ || wave != currentWave) return;
            const std::vector<EnemySpawnTurn>& list = listEnemyRaidWave[static_cast<size_t>(wave)].listEnemySpawnTurn;
            if (turn < static_cast<int>(list.size())) SpawnEnemyInTurn(list[static_cast<size_t>(turn)], turn);
        });
    }
}

void ManagerRaid::SpawnEnemyInTurn(const EnemySpawnTurn& turn, int turnIndex) {
    if (isOver_) return;
    currentTurn = turnIndex;
    const engine::GameObject* point = turn.spawnPosition.Get();
    // A turn without enemies needs no spawn point, so only one that has enemies is logged.
    if (!point && !turn.listEnemyData.empty())
        Ez::LogError("ManagerRaid: turn " + std::to_string(turnIndex) + " of wave " + std::to_string(currentWave + 1) +
                     " has no spawn position; its enemies come out at " + gameObject()->name());
    const glm::vec3 at = point ? point->transform().position() : transform().position();
    bool forgot = false;
    for (const EnemyData& data : turn.listEnemyData) {
        StateMachine* enemy = Ez::GetClone(listEnemyObject, 0, true);
        if (!enemy) {
            Ez::LogError("ManagerRaid: no enemy to spawn for id " + std::to_string(currentId) + "; it is not waited for");
            // The id is used up even though nothing spawned, so the enemies after it keep the ids
            // they would have had.
            currentId += 1;
            ForgetUnspawned();
            forgot = true;
            continue;
        }
        if (auto* e = dynamic_cast<EnemyStateMachine*>(enemy)) e->isActive = true;
        enemy->Init(at, currentId, kNoGroup, data.weaponType, data.bodyType, kTriggerRange, mode);
        listEnemyData.emplace_back(enemy);
        currentId += 1;
    }
    // When failed spawns bring the count to zero, no death is left to move the raid on. A wave of
    // 2 whose spawns both fail goes 2, 1, 0 and is passed here.
    if (forgot && numberOfEnemyCurrentWave <= 0) NextWave();
}

// Lowers the wave's, the remaining and the total count together, none below zero, so they stay in
// step.
void ManagerRaid::ForgetUnspawned() {
    numberOfEnemyCurrentWave = std::max(0, numberOfEnemyCurrentWave - 1);
    currentEnemyNumber = std::max(0, currentEnemyNumber - 1);
    totalEnemy = std::max(0, totalEnemy - 1);
}

void ManagerRaid::NextWave() {
    const int waves = static_cast<int>(listEnemyRaidWave.size());
    while (!isOver_) {
        // currentWave counts from 0: with 3 waves, 2 + 1 >= 3 ends the raid after the third, and
        // with no waves 0 + 1 >= 0 wins at once.
        if (currentWave + 1 >= waves) {
            Win();
            return;
        }
        numberOfEnemyCurrentWave = 0;
        currentWave += 1;
        currentTurn = 0;
        SpawnWave(currentWave);
        // The announced wave counts from 1, so moving to index 1 of 3 reports wave 2.
        ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, RaidMapData{waves, currentWave + 1});
        if (numberOfEnemyCurrentWave > 0) return;
        Ez::LogError("ManagerRaid: wave " + std::to_string(currentWave + 1) + " of " + gameObject()->name() +
                     " has no enemies; it is passed over");
    }
}

void ManagerRaid::Win() {
    // Set before the event is raised, so whatever its handlers set off already finds the raid
    // over.
    isOver_ = true;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, true);
}

void ManagerRaid::OnGameOver(const EventPayload& payload) {
    // Tests whether the payload holds a bool, not its value: a loss ends the raid just as a win
    // does.
    if (PayloadAs<bool>(payload)) isOver_ = true;
}

}  // namespace Brasswick
