/*
 * Runs a normal level as a chain of events: game start spawns the placed groups, their deaths open
 * the zone and portal, entering the zone walks the squad in, and arrival starts the final fight.
 * isFinalFight splits the deaths between two counters, one for each phase. A win is raised here as
 * a game-over event and handled by the same OnGameOver that takes a loss, so both outcomes pass
 * through one isOver_ check before the prize is requested.
 */
#include "levels/map_normal.h"

#include <algorithm>

#include "combat/mob_controller.h"
#include "combat/payload_as.h"
#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "data/end_game_data.h"

namespace Brasswick {
namespace {
constexpr float kMusicVolume = 0.5f;
}  // namespace

void MapNormal::Init(SquadAnchor* controller, GameDifficulty difficulty, bool) {
    MapData::Init(controller, difficulty, false);
}

void MapNormal::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_DONE_SPWAN_ENEMY, this, &MapNormal::OnDoneSpawnEnemy);
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, this, &MapNormal::OnEnemyDie);
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_ENTER_FZ, this, &MapNormal::OnPlayerEnterFZ);
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_REACHED_FZ, this, &MapNormal::OnPlayerReachedFZ);
    ManagerEvent::RegEvent(EventCMD::EVENT_FINAL_FIGHT_SPAWN, this, &MapNormal::OnFinalFightSpawn);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, this, &MapNormal::OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &MapNormal::OnGameOver);
}

void MapNormal::OnDestroy() { ManagerEvent::RemoveEventsOf(this); }

void MapNormal::OnGameStart(const EventPayload&) {
    if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlayMusic(sounds->normalBg, false, kMusicVolume);
    StartAlliesAndGroups();
}

void MapNormal::OnDoneSpawnEnemy(const EventPayload& payload) {
    const int* count = PayloadAs<int>(payload);
    if (!count) return;
    // numberOfEnemy must keep the starting total, since the final fight and the loss share both
    // use it; deaths lower the current count instead.
    numberOfEnemy = currentNumberOfEnemy = std::max(0, *count);
    // With nothing placed no death would ever open the zone, and the level could not be finished.
    if (numberOfEnemy == 0 && !isFinalFight) {
        Ez::Log("MapNormal: " + gameObject()->name() + " placed no enemies; the fighting zone opens at once");
        OpenZone();
    }
}

void MapNormal::OpenZone() {
    isFinalFight = true;
    Show(FightingZone, true);
    Show(Portal, true);
}

void MapNormal::OnEnemyDie(const EventPayload&) {
    if (!isFinalFight) {
        currentNumberOfEnemy = std::max(0, currentNumberOfEnemy - 1);
        // The death that empties the first counter opens the zone and returns, so it is not also
        // charged to the final fight.
        if (currentNumberOfEnemy <= 0) OpenZone();
        return;
    }
    // Until the spawn event announces a total this counter sits at 0, so spawnDone keeps an early
    // death from reading as the last one. With 12 announced, the twelfth death brings it to 0 and
    // raises the win.
    currentNumberOfFinalEnemy = std::max(0, currentNumberOfFinalEnemy - 1);
    // A final-fight death after a loss (a shot still in flight) must not turn the loss into a win.
    if (currentNumberOfFinalEnemy <= 0 && spawnDone && !isOver_)
        ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, true);
}

void MapNormal::OnPlayerEnterFZ(const EventPayload&) {
    if (zoneEntered_ || isOver_) return;
    engine::GameObject* zone = FightingZone.Get();
    auto* squad = dynamic_cast<MobController*>(mobController.Get());
    if (!zone || !squad) {
        Ez::LogError("MapNormal: " + gameObject()->name() + (zone ? " has no squad controller" : " has no fighting zone") +
                     " to move into; the final fight cannot start");
        return;
    }
    zoneEntered_ = true;
    HideJoystick();
    zone->SetActive(false);  // entered once per level
    squad->MobMoveToPosition(zone->transform().position());
}

void MapNormal::OnPlayerReachedFZ(const EventPayload&) {
    if (finalFightStarted_ || isOver_) return;
    ManagerFinalFight* finalFight = managerFinalFight.Get();
    if (!finalFight) {
        Ez::LogError("MapNormal: " + gameObject()->name() + " has no final fight; the level cannot be won");
        return;
    }
    // Latched once the manager is found, so repeated arrival reports do not run its Init twice.
    finalFightStarted_ = true;
    finalFight->Init(numberOfEnemy, FightingZone.Get(), this);
}

void MapNormal::OnFinalFightSpawn(const EventPayload& payload) {
    const int* total = PayloadAs<int>(payload);
    if (!total) return;
    spawnDone = true;
    numberOfFinalEnemy = currentNumberOfFinalEnemy = std::max(0, *total);
}

float MapNormal::LossPercentage(int placed, int finalFight, int placedAlive, int finalFightAlive) {
    if (placed < 1) return 0.0f;
    const int total = placed + std::max(0, finalFight);
    // With 20 placed and all dead, and 10 in the final fight with 4 alive, killed is 30 - 0 - 4 =
    // 26 and the share about 0.87. Alive counts above the total make killed negative, which the
    // clamp turns into 0.
    const int killed = total - std::max(0, placedAlive) - std::max(0, finalFightAlive);
    return std::clamp(static_cast<float>(killed) / static_cast<float>(total), 0.0f, 1.0f);
}

void MapNormal::OnGameOver(const EventPayload& payload) {
    const bool* won = PayloadAs<bool>(payload);
    if (!won) {
        Ez::LogError("MapNormal: game over without a result; ignored");
        return;
    }
    // The end is reported once: a member dying after the win or a late shot changes nothing.
    if (isOver_) return;
    isOver_ = true;
    HideJoystick();

    EndGameData end;
    end.isWin = *won;
    end.isBonus = false;
    if (*won) {
        // Raised before the prize event, so a listener reading userLevel finds the new level.
        RaiseUserLevel();
        end.percentage = 1.0f;
    } else {
        end.percentage = LossPercentage(numberOfEnemy, numberOfFinalEnemy, currentNumberOfEnemy, currentNumberOfFinalEnemy);
    }
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, end);
}

}  // namespace Brasswick
