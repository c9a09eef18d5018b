/*
 * Runs a raid level from game start to result. Init has to come before the game start, since its
 * difficulty goes to the raid manager and its chest flag picks the ending. OnGameStart hands the
 * fight to the manager, and OnGameOver takes the first valid result down one of two paths: a
 * chosen raid raises its saved progress on a win, while a rotation raid reports an EndGameData
 * whether won or lost.
 */
#include "levels/map_raid.h"

#include <algorithm>
#include <string>

#include "combat/payload_as.h"
#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "core/save_game.h"
#include "data/data_use_in_game.h"
#include "data/end_game_data.h"

namespace Brasswick {
namespace {
constexpr float kMusicVolume = 0.5f;
}  // namespace

void MapRaid::Init(SquadAnchor* controller, GameDifficulty mode, bool chestReward) {
    MapData::Init(controller, mode, false);
    hasChestReward = chestReward;
    difficulty = mode;
}

void MapRaid::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, this, &MapRaid::OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &MapRaid::OnGameOver);
}

void MapRaid::OnDestroy() { ManagerEvent::RemoveEventsOf(this); }

void MapRaid::OnGameStart(const EventPayload&) {
    if (started_) return;  // one set of waves per level
    ManagerRaid* raid = managerRaid.Get();
    if (!raid) {
        Ez::LogError("MapRaid: " + gameObject()->name() + " has no raid manager; no wave can come");
        return;
    }
    // Set only once the manager is found, so a start that failed above does not block a later one.
    started_ = true;
    if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlayMusic(sounds->raidBg, false, kMusicVolume);
    raid->gameObject()->SetActive(true);
    raid->Init(difficulty);
}

float MapRaid::LossPercentage(int totalEnemy, int currentEnemyNumber) {
    if (currentEnemyNumber < 1 || totalEnemy < 1) return 0.0f;
    // The cap keeps the kill count from going negative if more enemies are alive than the total.
    // With 40 enemies and 10 alive, 30 were killed and the share is 0.75.
    const int killed = totalEnemy - std::min(currentEnemyNumber, totalEnemy);
    return static_cast<float>(killed) / static_cast<float>(totalEnemy);
}

bool MapRaid::RaiseRaidProgress(GameData& data, int mapId, GameDifficulty won) {
    bool changed = false;
    for (RaidProgress& raid : data.listRaidProgress) {
        // Only a record standing exactly at the won difficulty moves. A win at value 1 lifts
        // progress 1 to 2; winning 1 again then finds 2 and changes nothing, so replays cannot
        // push progress further.
        if (raid.mapId != mapId || raid.mapProgress != static_cast<int>(won)) continue;
        raid.mapProgress += 1;
        changed = true;
    }
    return changed;
}

void MapRaid::OnGameOver(const EventPayload& payload) {
    const bool* won = PayloadAs<bool>(payload);
    if (!won) {
        Ez::LogError("MapRaid: game over without a result; ignored");
        return;
    }
    // A member falling after the win, or a late report, changes nothing.
    if (isOver_) return;
    // Set before any result is raised, so a game over reported while the ending runs is dropped by
    // the check above.
    isOver_ = true;
    HideJoystick();
    if (hasChestReward)
        EndChosenRaid(*won);
    else
        EndRotationRaid(*won);
}

void MapRaid::EndChosenRaid(bool won) {
    // The interface opens the victory popup with the result.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_REWARD_RAID_OVER, won);
    if (!won) return;
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    const int mapId = SaveGame::Get().MapForceStartID;
    if (!RaiseRaidProgress(*DataUseInGame::gameData(), mapId, difficulty))
        Ez::Log("MapRaid: raid " + std::to_string(mapId) + " won on difficulty " +
                std::to_string(static_cast<int>(difficulty)) + "; no progress to raise");
    DataUseInGame::SaveData();
}

void MapRaid::EndRotationRaid(bool won) {
    EndGameData end;
    end.isWin = won;
    end.isBonus = false;
    if (won) {
        RaiseUserLevel();
        end.percentage = 1.0f;
    } else {
        // The counts come from the manager, which lowers currentEnemyNumber with each counted
        // kill.
        const ManagerRaid* raid = managerRaid.Get();
        end.percentage = raid ? LossPercentage(raid->totalEnemy, raid->currentEnemyNumber) : 0.0f;
    }
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, end);
}

}  // namespace Brasswick
