/*
 * Works out the prize for a finished match, lets the player claim it plain or multiplied, and
 * sends the game home. Init and BrInit set the base prize and both end in Open, which resets the
 * state of the last opening and starts the needle. From then on Update turns the needle's angle
 * into finalReward, while MoveArrow keeps the needle swinging. A claim moves the tutorial step,
 * pays through Credit and leaves through GoToCityScene or the flying rewards. The flags paid_ and
 * adPending_ are shared by both paying claims and keep one from following the other.
 */
#include "home/progress_panel.h"

#include <string>

#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "core/manager_toast.h"
#include "data/data_use_in_game.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "home/number_text.h"
#include "home/results_counters.h"
#include "home/results_prize.h"
#include "levels/level_flow.h"
#include "services/ad_placements.h"
#include "services/ads_controller.h"

namespace Brasswick {
namespace {
void PlayClip(bool victory) {
    const SoundData* sounds = ManagerAudio::Data();
    if (sounds) ManagerAudio::PlaySound(victory ? sounds->victory : sounds->lose, false);
}
// The result points into `list`, so it holds only while that list is unchanged. An index past the
// end is logged and gives null, on which Open leaves the label or image as it was.
const std::string* Pick(const std::vector<std::string>& list, size_t index, const char* what) {
    if (index < list.size()) return &list[index];
    Ez::LogError(std::string("ProgressPanel: ") + what + " has no entry " + std::to_string(index));
    return nullptr;
}
}  // namespace

void ProgressPanel::Awake() {
    if (btnWatchAds) btnWatchAds->OnClick([this] { WatchAds_OnClick(); });
    if (btnNoThank) btnNoThank->OnClick([this] { NoThank_OnClick(true); });
}

void ProgressPanel::Init(bool isWin, float rewardPercentage, bool isBonus) {
    isBrMode = false;
    PlayClip(isWin);
    // Without a player record the prize is worked out as for level 1.
    const int level = DataUseInGame::gameData() ? DataUseInGame::gameData()->userLevel : 1;
    firstReward = Results::LevelPrize(level, rewardPercentage, isBonus);
    Open(isWin, Results::RewardType::GOLD);
}

// Places count from 0, and only place 0 gets the winning clip, picture and title.
void ProgressPanel::BrInit(int placement) {
    isBrMode = true;
    if (auto prize = Results::PlacementPrize(placement)) {
        firstReward = prize->amount;
        rewardType = prize->type;
    } else {
        Ez::LogError("ProgressPanel: battle royale place " + std::to_string(placement) + " has no prize");
    }
    PlayClip(placement == 0);
    Open(placement == 0, rewardType);
}

void ProgressPanel::Open(bool won, Results::RewardType type) {
    // A panel opened again in the same scene starts over: one needle, one payment per opening.
    StopNeedle();
    adPending_ = false;
    paid_ = false;
    finalReward = 0;
    SetButtonsEnabled(true);

    rewardType = type;
    if (imgResult)
        if (const std::string* sprite = Pick(arrResultSprite, won ? 0 : 1, "arrResultSprite")) imgResult->SetSprite(*sprite);
    if (const std::string* icon = Pick(arrRewardType, static_cast<size_t>(rewardType), "arrRewardType")) {
        if (imgRewardType) imgRewardType->SetSprite(*icon);
        if (imgRewardTypeAds) imgRewardTypeAds->SetSprite(*icon);
    }
    if (txtResult)
        if (const std::string* title = Pick(arrResultText, won ? 0 : 1, "arrResultText")) txtResult->SetText(*title);
    // An empty label makes CheckArrow write the prize at its next reading inside a zone, even when
    // the value equals finalReward, as with a base prize of 0.
    if (txtValueReward) txtValueReward->SetText("");
    if (engine::GameObject* c = card.Get()) {
        // A scale motion left from an earlier opening would work against the new one.
        engine::Tween::KillTweensOf(engine::Handle<engine::Object>(c));
        c->transform().SetLocalScale(glm::vec3(kOpenFromScale));
        engine::Tween::Scale(c, glm::vec3(1.0f), kOpenSeconds).SetEase(engine::Ease::OutBack);
    }
    arrowRoutine_ = StartRoutine(MoveArrow());
    if (txtDiamond) {
        txtDiamond->SetText(NumberText::Grouped(firstReward));
        if (static_cast<size_t>(rewardType) < arrRewardColor.size()) txtDiamond->color = arrRewardColor[static_cast<size_t>(rewardType)];
    }
}

// Each sweep turns the needle relative to where it stands, so the direction must flip: the first
// goes 140 degrees one way, the second 140 back to the starting angle. The loop ends by itself
// only when the needle is gone; otherwise StopNeedle or StopAllRoutines ends it.
engine::Routine ProgressPanel::MoveArrow() {
    bool moveRight = true;
    engine::Handle<engine::GameObject> needle = imgArrow;
    for (;;) {
        if (!needle) co_return;
        engine::TweenHandle sweep =
            engine::Tween::LocalRotateBy(needle, {0.0f, 0.0f, moveRight ? -kSweepDegrees : kSweepDegrees}, kSweepSeconds)
                .SetEase(engine::Ease::Linear);
        // The next sweep waits for this one to end, so that the two never overlap and the needle
        // keeps to its arc however the frames fall.
        co_await engine::WaitUntil{[sweep] { return !sweep.IsActive(); }};
        moveRight = !moveRight;
    }
}

void ProgressPanel::Update() { CheckArrow(); }

void ProgressPanel::CheckArrow() {
    engine::GameObject* needle = imgArrow.Get();
    if (!needle) return;
    const float angle = Results::SignedNeedleAngle(needle->transform().localEulerAngles().z);
    const std::optional<int> multiplier = Results::ZoneMultiplier(angle);
    // Outside the zones the last value stands, so a claim there pays for the zone passed last.
    // With a base prize of 100 and a zone worth 3, finalReward stays 300 until another zone is
    // read.
    if (!multiplier) return;
    const int value = firstReward * *multiplier;
    if (value == finalReward && txtValueReward && !txtValueReward->text().empty()) return;
    finalReward = value;
    if (txtValueReward) txtValueReward->SetText("+" + NumberText::Grouped(finalReward));
}

void ProgressPanel::WatchAds_OnClick() {
    if (paid_ || adPending_) return;
    AdsController* ads = AdsController::instance();
    if (!ads) {
        ManagerToast::Show(AdPlacement::kNoAdsMessage, 1.0f);
        return;
    }
    // Both claims wait for the video's answer, so that the prize cannot be taken twice.
    adPending_ = true;
    SetButtonsEnabled(false);
    // A scene load can destroy the panel while the video runs, so the answer goes through a handle
    // and not a bare pointer.
    engine::Handle<ProgressPanel> self = this;
    // adPending_ has to be up before this call, since OnRewardedAnswer ignores an answer that
    // finds it down.
    ads->ShowRewardedVideo(
        [self](bool completed) {
            if (ProgressPanel* panel = self.Get()) panel->OnRewardedAnswer(completed);
        },
        nullptr, AdPlacement::watchadsendlevel, this);
}

void ProgressPanel::OnRewardedAnswer(bool completed) {
    // The first answer lowers the flag, so a repeated one pays nothing.
    if (!adPending_) return;
    adPending_ = false;
    if (!isActiveAndEnabled() || paid_) {
        Ez::Log("ProgressPanel: a video answer arrived after the results were closed; dropped");
        return;
    }
    if (!completed) {
        ManagerToast::Show(AdPlacement::kNoAdsMessage, 1.0f);
        SetButtonsEnabled(true);
        return;
    }
    ApplyTutorialHook();
    StopAllRoutines();
    // The multiplier in force now, when the video has been watched.
    Credit(finalReward);
    // Stopping the routines ended the loop but not the sweep under way. Killing that too leaves
    // the needle still on the zone that was paid.
    StopNeedle();
    if (isBrMode) {
        GoToCityScene();
        return;
    }
    const int count = engine::Random::Range(kMinFlyingRewards, kMaxFlyingRewards + 1);
    engine::Handle<engine::GameObject> parent = btnWatchAds ? btnWatchAds->gameObject() : gameObject();
    // The amount is already in the record, so cutting this routine short doesn't cost the player
    // the prize.
    StartRoutine(FlyingReward(count, parent, finalReward));
}

// Pays firstReward wherever the needle stands; `hasInter` only decides whether an interstitial is
// asked for.
void ProgressPanel::NoThank_OnClick(bool hasInter) {
    if (paid_ || adPending_) return;
    ApplyTutorialHook();
    Credit(firstReward);
    if (hasInter)
        if (AdsController* ads = AdsController::instance()) ads->ShowInterAd(nullptr, AdPlacement::endlevelnoads, false);
    // Hidden first: outside a frame the reload is at once and takes the panel with it.
    HidePanel();
    GoToCityScene();
}

void ProgressPanel::Claim_OnClick() {
    // Leaving now would hide the panel, and OnRewardedAnswer drops an answer that finds it
    // inactive, losing the prize.
    if (adPending_) return;
    DataUseInGame::SaveData();
    HidePanel();
    GoToCityScene();
}

void ProgressPanel::GoToCityScene() { LevelFlow::ReturnHome(); }

void ProgressPanel::ApplyTutorialHook() {
    GameData* data = DataUseInGame::gameData().get();
    if (!data) return;
    if (data->currentTut == TutType::GAME_START) {
        data->currentTut = TutType::UPGRADE;
        DataUseInGame::SaveData();
    }
    // GAME_START has become UPGRADE by here, so one claim moves the step at most once.
    if (data->currentTut == TutType::WAR && isBrMode) {
        data->currentTut = TutType::MERGE_WEAPON_OPEN;
        DataUseInGame::SaveData();
    }
}

void ProgressPanel::Credit(int amount) {
    // Set before the earn event goes out, so a claim made in answer to it is refused. It stays set
    // even when there is no record to pay into.
    paid_ = true;
    GameData* data = DataUseInGame::gameData().get();
    if (!data) {
        Ez::LogError("ProgressPanel: no player record to pay " + std::to_string(amount) + " into");
        return;
    }
    if (rewardType == Results::RewardType::DIAMOND) {
        data->userDiamond += amount;
        ManagerEvent::RaiseEvent(EventCMD::EVENT_EARN_DIAMOND, amount);
    } else {
        data->userGold += amount;
        ManagerEvent::RaiseEvent(EventCMD::EVENT_EARN_COIN, amount);
    }
    DataUseInGame::SaveData();
}

// The routine must stop before the tween is killed: MoveArrow waits for its sweep to become
// inactive and would answer the kill with a new one. Calling this with nothing running does no
// harm.
void ProgressPanel::StopNeedle() {
    if (arrowRoutine_) {
        StopRoutine(arrowRoutine_);
        arrowRoutine_ = 0;
    }
    if (imgArrow) engine::Tween::KillTweensOf(engine::Handle<engine::Object>(imgArrow.Get()));
}

void ProgressPanel::SetButtonsEnabled(bool enabled) {
    if (btnWatchAds) btnWatchAds->SetDisable(!enabled);
    if (btnNoThank) btnNoThank->SetDisable(!enabled);
}

void ProgressPanel::HidePanel() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// However the panel gets switched off, the sweep must not go on turning a hidden needle.
void ProgressPanel::OnDisable() { StopNeedle(); }

Results::Counters& ProgressPanel::counters() { return counters_ ? *counters_ : Results::HomeCounters(); }

}  // namespace Brasswick
