#pragma once
// The waves of a raid: each wave is a list of spawn turns that release enemies at set times from
// set points; kills place ally pickups and open skill offers at authored counts. A wave is counted
// whole when it starts, so it is cleared only once every one of its enemies is dead; the last
// cleared wave wins the raid.
#include <string>
#include <vector>

#include "combat/ally.h"
#include "combat/state_machine.h"
#include "core/ez.h"
#include "core/game_difficulty.h"
#include "core/manager_timer.h"
#include "core/my_event.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "levels/raid_wave_data.h"

namespace Brasswick {

class ManagerRaid : public engine::Component {
public:
    // Every raid enemy detects the squad at once, wherever it appears.
    static constexpr float kTriggerRange = 1200.0f;
    static constexpr int kNoGroup = -1;
    // A turn comes up to this many seconds before or after its authored time.
    static constexpr float kTurnJitterSeconds = 1.0f;
    static constexpr const char* kTurnTimerPrefix = "Turn";

    Pool<Ally> listAllyObject;          // ally pickups, one template
    Pool<StateMachine> listEnemyObject; // enemies, one template
    // Authored; the drops and offers are consumed from the front, the waves by currentWave.
    std::vector<AllySpawnData> listAllySpawnData;
    std::vector<SkillPopUpData> listSkillPopUpData;
    std::vector<EnemyRaidWave> listEnemyRaidWave;

    std::vector<engine::Handle<StateMachine>> listEnemyData;  // alive, in spawn order
    int currentWave = 0;
    int currentTurn = 0;
    int currentId = 1;
    int numberOfEnemyCurrentWave = 0;  // of the current wave, not yet killed (spawned or not)
    int currentEnemyNumber = 0;        // of every wave, not yet killed
    int totalEnemy = 0;
    int numEnemyKillToSpawnAlly = 0;   // kills still needed for the next drop
    int numEnemyKillToGetSkill = 0;    // and for the next skill offer
    GameDifficulty mode = GameDifficulty::NORMAL;

    template <class F>
    void Fields(F& f) {
        f("listAllyObject", listAllyObject);
        f("listEnemyObject", listEnemyObject);
        f("listAllySpawnData", listAllySpawnData);
        f("listSkillPopUpData", listSkillPopUpData);
        f("listEnemyRaidWave", listEnemyRaidWave);
    }
    unsigned frameHooks() const override { return 0; }

    void Awake() override;
    void OnDestroy() override;

    // Shows the wave panel and skill gauge, starts wave 0 and readies the enemy pool, so that no
    // enemy has to be copied while the raid runs.
    void Init(GameDifficulty mode);
    // Counts the wave's enemies and sets the timer "Turn<i>" of each of its turns.
    void SpawnWave(int wave);
    // Brings out the turn's enemies at its spawn position.
    void SpawnEnemyInTurn(const EnemySpawnTurn& turn, int turnIndex);

    void OnEnemyDie(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);

    // Enemies of every turn of every wave, and of one wave (0 for an index out of range).
    int TotalEnemies() const;
    int EnemiesInWave(int wave) const;
    // How many enemies the pool must hold: enough for the largest wave and the one after it
    // together, since the last bodies of a wave still lie in the arena while the next comes.
    int EnemiesNeededAtOnce() const;

    bool isOver() const { return isOver_; }
    const ManagerTimer& timers() const { return managerTimer_; }

private:
    void PrewarmEnemies(int count);
    // The next wave, or the win after the last; waves without enemies are passed over.
    void NextWave();
    void PlaceAllyDrop(const AllySpawnData& drop);
    void ShowSkillProgress();
    // An enemy that could not be brought out is no longer waited for.
    void ForgetUnspawned();
    void Win();

    ManagerTimer managerTimer_{false, this};
    bool isOver_ = false;
};

}  // namespace Brasswick
