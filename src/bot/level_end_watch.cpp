/*
 * Turns bus events into flags and results that can be read at any later time. Awake has to run
 * before the level starts, or the start event is missed.
 */
#include "bot/level_end_watch.h"

#include "combat/payload_as.h"
#include "core/manager_event.h"
#include "data/end_game_data.h"

namespace Brasswick {

void LevelEndWatch::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, this, &LevelEndWatch::OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &LevelEndWatch::OnGameOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_CALCULATE_PRIZE, this, &LevelEndWatch::OnCalculatePrize);
    ManagerEvent::RegEvent(EventCMD::EVENT_REWARD_RAID_OVER, this, &LevelEndWatch::OnRewardRaidOver);
}

void LevelEndWatch::OnGameStart(const EventPayload&) { started = true; }

void LevelEndWatch::OnGameOver(const EventPayload& payload) {
    // Tests whether a result is stored, not its value, so a recorded loss also blocks later
    // events.
    if (gameOverResult) return;
    const bool* won = PayloadAs<bool>(payload);
    // A payload that holds no bool counts as a loss.
    gameOverResult = won && *won;
}

void LevelEndWatch::OnCalculatePrize(const EventPayload& payload) {
    if (prizeResult) return;
    // Without an end record in the payload the result is likewise stored as a loss.
    const EndGameData* end = PayloadAs<EndGameData>(payload);
    prizeResult = end && end->isWin;
}

void LevelEndWatch::OnRewardRaidOver(const EventPayload&) { raidRewardOver = true; }

}  // namespace Brasswick
