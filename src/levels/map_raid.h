#pragma once
// A raid level: a survival fight in numbered waves (ManagerRaid). Chosen from the raid menu it
// advances that raid's saved progress and hands over to the victory popup; met in the level
// rotation it is paid like a normal level. The level ends once, on the last wave's win or on the
// squad's loss.
#include "core/my_event.h"
#include "levels/map_data.h"

namespace Brasswick {

class GameData;

class MapRaid : public MapData {
public:
    bool hasChestReward = false;  // chosen from the raid menu
    GameDifficulty difficulty = GameDifficulty::NORMAL;

    void Init(SquadAnchor* controller, GameDifficulty difficulty, bool hasChestReward) override;

    void Awake() override;
    void OnDestroy() override;

    void OnGameStart(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);

    // Share of the raid's enemies killed when it is lost, in [0, 1]; 0 when none is left alive
    // or the raid had none.
    static float LossPercentage(int totalEnemy, int currentEnemyNumber);
    // A won chosen raid unlocks the next difficulty of raid `mapId` when `won` is the highest one
    // unlocked; true when a record changed.
    static bool RaiseRaidProgress(GameData& data, int mapId, GameDifficulty won);

    bool started() const { return started_; }
    bool isOver() const { return isOver_; }

private:
    void EndChosenRaid(bool won);
    void EndRotationRaid(bool won);

    bool started_ = false;
    bool isOver_ = false;
};

}  // namespace Brasswick
