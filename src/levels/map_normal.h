#pragma once
// A normal level: groups of enemies along the path, then a fighting zone and a portal that open
// once every placed enemy is dead; standing in the zone starts the final fight, whose waves come
// out of the portal. The level ends once, on the squad's loss or on the last final-fight death,
// and reports the result to the results flow.
#include "core/my_event.h"
#include "levels/map_data.h"

namespace Brasswick {

class MapNormal : public MapData {
public:
    int numberOfEnemy = 0;
    int currentNumberOfEnemy = 0;
    int numberOfFinalEnemy = 0;
    int currentNumberOfFinalEnemy = 0;
    bool isFinalFight = false;
    bool spawnDone = false;

    // Normal levels never carry a chest and do not use the difficulty.
    void Init(SquadAnchor* controller, GameDifficulty difficulty, bool hasChestReward) override;

    void Awake() override;
    void OnDestroy() override;

    void OnGameStart(const EventPayload& payload);
    void OnDoneSpawnEnemy(const EventPayload& payload);
    void OnEnemyDie(const EventPayload& payload);
    void OnPlayerEnterFZ(const EventPayload& payload);
    void OnPlayerReachedFZ(const EventPayload& payload);
    void OnFinalFightSpawn(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);

    // Share of the level's enemies killed when it is lost, in [0, 1]. Without placed enemies the
    // level reports 0; a final fight not yet started counts as no enemies.
    static float LossPercentage(int placed, int finalFight, int placedAlive, int finalFightAlive);

    // The level has ended (won or lost); later game-over reports are ignored.
    bool isOver() const { return isOver_; }
    bool zoneEntered() const { return zoneEntered_; }

private:
    void OpenZone();

    bool isOver_ = false;
    bool zoneEntered_ = false;
    bool finalFightStarted_ = false;
};

}  // namespace Brasswick
