// Starting the level from the home screen, and the widgets the level kinds drive while it runs.
#include <cmath>
#include <string>
#include <utility>

#include "combat/payload_as.h"
#include "boss/boss_health_bar.h"
#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "data/data_use_in_game.h"
#include "data/end_game_data.h"
#include "home/home_tutorial.h"
#include "home/popup_next_wave.h"
#include "home/popup_raid_skill.h"
#include "home/popup_victory.h"
#include "home/results_panel_opener.h"
#include "home/ui_controller.h"
#include "levels/level_flow.h"
#include "levels/raid_map_data.h"
#include "levels/raid_start_data.h"

namespace Brasswick {

// Clears the stick's input as it appears, so an earlier drag does not steer the new level.
// StartGame and OnGameStart both call it, and a second call does no harm.
void UIController::ShowJoystick() {
    engine::FloatingJoystick* stick = joystick.Get();
    if (!stick) return;
    stick->gameObject()->SetActive(true);
    stick->ResetInput();
}

void UIController::StartGame() {
    // The level flow plays the start sound, raises EVENT_GAME_START and centres the stick; when it
    // refuses (no level, or already started) the home screen stays.
    const bool wasStarted = std::exchange(levelStarted_, true);
    // levelStarted_ is already true here, so an OnGameStart raised from inside StartLevel does not
    // play the start sound again. On refusal the earlier value returns, which keeps it true if a
    // level was already running.
    if (!LevelFlow::StartLevel()) {
        levelStarted_ = wasStarted;
        return;
    }
    ShowJoystick();
    if (engine::GameObject* g = nDisplay.Get()) g->SetActive(false);
    const GameData& data = *DataUseInGame::gameData();
    if (data.currentTut == TutType::GAME_START) HomeTutorial::Hide(TutType::GAME_START);
    // The steering hint belongs to level 1 only, and the routine that removes it starts together
    // with it.
    if (data.userLevel == 1)
        if (engine::GameObject* g = nTutorial.Get()) {
            g->SetActive(true);
            StartRoutine(HideHintOnFirstMove());
        }
}

// Waits until the stick is held or points somewhere. The handle is read at each check, and a
// missing stick also ends the wait, so the hint cannot stay up for a control that is gone.
engine::Routine UIController::HideHintOnFirstMove() {
    co_await engine::WaitUntil{[this] {
        const engine::FloatingJoystick* stick = joystick.Get();
        return !stick || stick->isHeld() || stick->direction() != glm::vec2(0.0f);
    }};
    if (engine::GameObject* g = nTutorial.Get()) g->SetActive(false);
}

// Brings the screen to its in-level state for starts that did not pass through StartGame as well.
// After StartGame it repeats some steps, which only set the same state again.
void UIController::OnGameStart(const EventPayload&) {
    ManagerAudio::StopMusic();
    // Raised by the start button's level flow (which played the sound) or by a raid picked from
    // the raid screens; the sound plays once either way.
    if (!levelStarted_) {
        levelStarted_ = true;
        if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlaySound(sounds->gameStart, false);
    }
    ShowJoystick();
    if (engine::GameObject* g = nDisplay.Get()) g->SetActive(false);
    if (engine::GameObject* g = nInLevelBar.Get()) g->SetActive(true);
}

// Expects RaidMapData; without it nothing changes and no banner appears. For currentWave 2 and
// totalWave 5 the label reads "Wave 2/5".
void UIController::OnRaidWaveChange(const EventPayload& payload) {
    const auto* wave = PayloadAs<RaidMapData>(payload);
    if (!wave) {
        Ez::LogError("UIController: EVENT_RAID_CHANGE_WAVE without its waves");
        return;
    }
    if (txtWave) txtWave->SetText("Wave " + std::to_string(wave->currentWave) + "/" + std::to_string(wave->totalWave));
    if (RaidProgressCounter* strip = raidProgress.Get()) strip->ShowWave(wave->currentWave);
    PopupNextWave::Show();
}

// Sets up the raid widgets before the first wave change arrives: the label starts at wave 1, the
// strip is sized to totalWave and the skill gauge is emptied, so nothing from an earlier raid
// remains.
void UIController::OnRaidStart(const EventPayload& payload) {
    const auto* raid = PayloadAs<RaidStartData>(payload);
    if (!raid) {
        Ez::LogError("UIController: EVENT_RAID_START without its waves");
        return;
    }
    if (engine::GameObject* g = nWave.Get()) g->SetActive(true);
    // The payload decides this in both directions, so a raid without the gauge also hides one left
    // visible.
    if (engine::GameObject* g = nRaidSkillLevel.Get()) g->SetActive(raid->skillGauge);
    if (txtWave) txtWave->SetText("Wave 1/" + std::to_string(raid->totalWave));
    if (RaidProgressCounter* strip = raidProgress.Get()) {
        strip->gameObject()->SetActive(true);
        strip->Init(raid->totalWave);
    }
    if (engine::Image* fill = imgSkillLevelValue.Get()) fill->fillAmount = 0.0f;
}

// The payload is written to the fill as it comes, without clamping, so the sender must supply the
// share the image expects. A missing payload leaves the gauge where it was.
void UIController::OnRaidSkillProgress(const EventPayload& payload) {
    const float* share = PayloadAs<float>(payload);
    if (!share) return;
    if (engine::Image* fill = imgSkillLevelValue.Get()) fill->fillAmount = *share;
}

void UIController::OnOpenSkillPopup(const EventPayload&) { PopupRaidSkill::Show(); }

// The popup opens for a lost raid too and is told the result; only a win marks the strip as
// finished.
void UIController::OnRewardRaidOver(const EventPayload& payload) {
    const bool* won = PayloadAs<bool>(payload);
    if (!won) return;
    if (*won) ShowRaidFinished();
    PopupVictory::Show(*won);
}

void UIController::ShowRaidFinished() {
    RaidProgressCounter* strip = raidProgress.Get();
    // The strip is switched on by OnRaidStart, so this check lets OnGameOver call here after any
    // won level without touching a strip that is not in use.
    if (strip && strip->gameObject()->activeSelf()) strip->ShowFinished();
}

void UIController::OnBonusOver(const EventPayload&) {
    if (engine::GameObject* g = nTimebar.Get()) g->SetActive(false);
}

void UIController::OnBossHealth(const EventPayload& payload) {
    const auto* update = PayloadAs<BossHealthUpdate>(payload);
    if (!update) return;
    // Set means new numbers only and leaves the panel's visibility alone; Show and Hide switch it.
    if (update->change != BossHealthUpdate::Change::Set)
        if (engine::GameObject* panel = nBossHp.Get())
            panel->SetActive(update->change == BossHealthUpdate::Change::Show);
    // Hide stops here, so its share is not written to the text or the bar. Show carries on, and
    // the panel opens with current values.
    if (update->change == BossHealthUpdate::Change::Hide) return;
    if (engine::Label* text = txtHp.Get()) text->SetText(update->share.Text());
    if (engine::Image* fill = imgBossHpValue.Get()) fill->fillAmount = update->share.fill;
}

void UIController::ShowBonusTime(double remaining, double total) {
    // The label changes once a second; writing it every frame would build a string per frame.
    const long long seconds = static_cast<long long>(std::nearbyint(remaining));
    // The empty-text test covers a label that was cleared or replaced while the remembered second
    // stayed the same; without it the label would stay blank until the next second.
    if (txtTime && (seconds != shownTimerSeconds_ || txtTime->text().empty())) {
        shownTimerSeconds_ = seconds;
        txtTime->SetText("Timer: " + std::to_string(seconds));
    }
    // With 15 of 60 seconds left the bar is a quarter full. A total of zero gives an empty bar
    // instead of a division by zero. The fill is written on every call, so it moves smoothly
    // between label changes.
    if (engine::Image* fill = imgTimeValue.Get()) fill->fillAmount = total > 0 ? static_cast<float>(remaining / total) : 0.0f;
}

void UIController::OnBonusGameStart(const EventPayload&) {
    if (engine::GameObject* g = nTimebar.Get()) g->SetActive(true);
    // Draws the full time at once, so the bar does not show the end of the previous bonus level
    // until the timer first reports.
    ShowBonusTime(time, time);
    managerTimer_->Set(
        kBonusTimerKey, time,
        [this] {
            // Draws zero explicitly, so the display does not depend on the last progress report
            // landing exactly there. The bar is hidden before EVENT_BONUS_OVER goes out, so
            // listeners find it closed.
            ShowBonusTime(0, time);
            if (engine::GameObject* g = nTimebar.Get()) g->SetActive(false);
            ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);
        },
        [this](double remaining, double total) { ShowBonusTime(remaining, total); }, 0);
}

// The results panel needs EndGameData, so without it the method logs and stops before touching the
// strip or the panel.
void UIController::OnGameOver(const EventPayload& payload) {
    const EndGameData* result = PayloadAs<EndGameData>(payload);
    if (!result) {
        Ez::LogError("UIController: EVENT_CALCULATE_PRIZE without its EndGameData; no results shown");
        return;
    }
    if (result->isWin) ShowRaidFinished();  // a rotation raid's strip ends full under the results
    OpenResultsPanel(panelProgress.Get(), *result);
}

void UIController::OnEquipmentTutStart(const EventPayload&) {
    // The step points at the equipment button, so without the button it is not shown.
    if (btnEquipment) HomeTutorial::Show(TutType::EQUIPMENT_OPEN, btnEquipment->gameObject());
}

}  // namespace Brasswick
