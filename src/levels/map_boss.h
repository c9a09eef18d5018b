#pragma once
// A boss level: the placed enemies, then the boss behind the closed entrance. Killing the boss
// wins; the level ends once, on the boss's death or on the squad's loss, and reports its result
// to the results flow.
#include "core/my_event.h"
#include "levels/map_data.h"

namespace Brasswick {

class MapBoss : public MapData {
public:
    static constexpr float kLossShareWithBossAlive = 0.7f;

    int numberOfEnemy = 0;
    int currentNumberOfEnemy = 0;
    bool isFinalFight = false;
    bool spawnDone = false;
    bool isBossDead = false;

    void Awake() override;
    void OnDestroy() override;

    void OnGameStart(const EventPayload& payload);
    void OnDoneSpawnEnemy(const EventPayload& payload);
    void OnEnemyDie(const EventPayload& payload);
    void OnPlayerEnterFZ(const EventPayload& payload);
    void OnPlayerReachedFZ(const EventPayload& payload);
    void OnBossDie(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);

    // Share of the level done when it is lost, in [0, 1]: the placed enemies killed, scaled down
    // while the boss lives. 0 without placed enemies.
    static float LossPercentage(int placed, int placedAlive, bool bossDead);

    bool isOver() const { return isOver_; }
    bool bossStarted() const { return bossStarted_; }

private:
    void OpenZone();

    bool isOver_ = false;
    bool zoneEntered_ = false;
    bool bossStarted_ = false;
};

}  // namespace Brasswick
