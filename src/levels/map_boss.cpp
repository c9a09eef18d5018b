/*
 * Drives a boss level from events: registration in Awake ties each stage to a handler, and boolean
 * latches let a stage happen once. Deaths of placed enemies count down to the opening of the zone
 * and portal, entering the zone moves the squad, and arriving there starts the boss. Both endings
 * share isOver_, so whichever comes first reports the prize and the other stays silent. Init has
 * to supply the squad controller before the zone is entered.
 */
#include "levels/map_boss.h"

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

void MapBoss::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_DONE_SPWAN_ENEMY, this, &MapBoss::OnDoneSpawnEnemy);
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, this, &MapBoss::OnEnemyDie);
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_ENTER_FZ, this, &MapBoss::OnPlayerEnterFZ);
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_REACHED_FZ, this, &MapBoss::OnPlayerReachedFZ);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, this, &MapBoss::OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &MapBoss::OnGameOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_BOSS_DIE, this, &MapBoss::OnBossDie);
}

void MapBoss::OnDestroy() { ManagerEvent::RemoveEventsOf(this); }

void MapBoss::OnGameStart(const EventPayload&) {
    if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlayMusic(sounds->bossBg, false, kMusicVolume);
    StartAlliesAndGroups();
}

void MapBoss::OnDoneSpawnEnemy(const EventPayload& payload) {
    const int* count = PayloadAs<int>(payload);
    if (!count) return;
    // One event sets both counters: numberOfEnemy stays as the total for the loss share while
    // currentNumberOfEnemy counts down. A negative count becomes 0 and is treated like a level
    // with nothing placed.
    numberOfEnemy = currentNumberOfEnemy = std::max(0, *count);
    // Nothing placed: no death would ever open the arena.
    if (numberOfEnemy == 0 && !isFinalFight) {
        Ez::Log("MapBoss: " + gameObject()->name() + " placed no enemies; the arena opens at once");
        OpenZone();
    }
}

void MapBoss::OpenZone() {
    // Both callers test this flag first, so extra deaths cannot show the zone again after the
    // squad has entered and hidden it.
    isFinalFight = true;
    Show(FightingZone, true);
    Show(Portal, true);
}

void MapBoss::OnEnemyDie(const EventPayload&) {
    currentNumberOfEnemy = std::max(0, currentNumberOfEnemy - 1);
    if (currentNumberOfEnemy <= 0 && !isFinalFight) OpenZone();
}

void MapBoss::OnPlayerEnterFZ(const EventPayload&) {
    if (zoneEntered_ || isOver_) return;
    engine::GameObject* zone = FightingZone.Get();
    auto* squad = dynamic_cast<MobController*>(mobController.Get());
    if (!zone || !squad) {
        Ez::LogError("MapBoss: " + gameObject()->name() + (zone ? " has no squad controller" : " has no fighting zone") +
                     " to move into; the boss cannot come");
        return;
    }
    // Latched only after both references resolve, so a failed entry can be tried again by a later
    // event.
    zoneEntered_ = true;
    zone->SetActive(false);
    // The joystick stays: the squad fights the boss on the move.
    squad->MobMoveToPosition(zone->transform().position());
}

void MapBoss::OnPlayerReachedFZ(const EventPayload&) {
    if (bossStarted_ || isOver_) return;
    ManagerBoss* manager = managerBoss.Get();
    if (!manager) {
        Ez::LogError("MapBoss: " + gameObject()->name() + " has no boss manager; the level cannot be won");
        return;
    }
    bossStarted_ = true;
    manager->gameObject()->SetActive(true);
    manager->Init(this);
}

void MapBoss::OnBossDie(const EventPayload&) {
    // One boss, one death: a second report, or one after a loss, changes nothing.
    if (isBossDead || isOver_) return;
    isBossDead = true;
    // Set before the game-over event goes out, so this level's own OnGameOver takes the
    // already-ended branch and does not send a second prize.
    isOver_ = true;
    HideJoystick();
    RaiseUserLevel();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, true);
    EndGameData end;
    end.isWin = true;
    end.percentage = 1.0f;
    end.isBonus = false;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, end);
}

float MapBoss::LossPercentage(int placed, int placedAlive, bool bossDead) {
    // This guard prevents division by zero and keeps the clamp bounds in order. With 10 placed, 4
    // alive and the boss living, 6 / 10 * 0.7 gives 0.42.
    if (placed < 1) return 0.0f;
    const int killed = placed - std::clamp(placedAlive, 0, placed);
    const float share = static_cast<float>(killed) / static_cast<float>(placed);
    return share * (bossDead ? 1.0f : kLossShareWithBossAlive);
}

void MapBoss::OnGameOver(const EventPayload& payload) {
    const bool* won = PayloadAs<bool>(payload);
    if (!won) {
        Ez::LogError("MapBoss: game over without a result; ignored");
        return;
    }
    HideJoystick();
    // The win has reported itself (boss death); a loss after it, or a second loss, is ignored.
    if (isOver_ || *won) {
        isOver_ = true;
        return;
    }
    isOver_ = true;
    EndGameData end;
    end.isWin = false;
    end.percentage = LossPercentage(numberOfEnemy, currentNumberOfEnemy, isBossDead);
    end.isBonus = false;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, end);
}

}  // namespace Brasswick
