#include "bot/autoplay_system.h"

#include "bot/booster_shopping.h"
#include "bot/bot_controls.h"
#include "bot/raid_screens.h"

#include "combat/mob_controller.h"
#include "core/ez.h"
#include "data/data_use_in_game.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/time.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/tap.h"
#include "engine/ui/ui.h"
#include "home/manager_tutorial.h"
#include "levels/level_flow.h"
#include "levels/manager_gameplay.h"
#include "levels/map_kinds.h"

namespace Brasswick {
namespace {

using BotControls::FindControl;
using BotControls::Shown;

constexpr const char* kConsentAgree = "AdsRoot/ManagerPopup/PopupGDPR(Clone)/Agree";
constexpr const char* kAdPanel = "AdsRoot/HouseAdScreen/Panel";
constexpr const char* kAdClose = "AdsRoot/HouseAdScreen/Panel/Close";
constexpr const char* kStartButton = "Home/SafeArea/Display/Start";
constexpr const char* kResultsDecline = "Home/ProgressPanel/NoThanks";

PlayedLevelKind KindOf(const MapData& level) {
    if (dynamic_cast<const MapBoss*>(&level)) return PlayedLevelKind::Boss;
    if (dynamic_cast<const MapBonus*>(&level)) return PlayedLevelKind::Bonus;
    if (dynamic_cast<const MapRaid*>(&level)) return PlayedLevelKind::Raid;
    return PlayedLevelKind::Normal;
}

std::string MapNameOf(const ManagerGameplay& gameplay, const MapData& level) {
    if (!gameplay.loadedChoice().mapName.empty()) return gameplay.loadedChoice().mapName;
    std::string name = level.gameObject()->name();
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    return name;
}

engine::FloatingJoystick* StickOf(ManagerGameplay* gameplay) {
    auto* squad = gameplay ? dynamic_cast<MobController*>(gameplay->mobController.Get()) : nullptr;
    return squad ? squad->joystick.Get() : nullptr;
}

}  // namespace

AutoplaySystem::~AutoplaySystem() = default;

void AutoplaySystem::SceneUnloading() {
    // The finger lifts with the screen it was on; the next scene starts untouched.
    hand_.Release();
}

bool AutoplaySystem::ServiceScreenShowing() const { return Shown(kConsentAgree) || Shown(kAdPanel); }

void AutoplaySystem::HandleServiceScreens(float dt) {
    sinceServiceTap_ += dt;
    if (sinceServiceTap_ < settings_.serviceTapInterval) return;
    sinceServiceTap_ = 0;
    // Consent first: it sits above everything until answered. An ad is closed by its own close
    // control; one that does not take the tap yet is simply waited out.
    if (Shown(kConsentAgree)) {
        BotControls::Tap(kConsentAgree);
        return;
    }
    if (Shown(kAdPanel) && Shown(kAdClose)) BotControls::Tap(kAdClose);
}

void AutoplaySystem::Update() {
    if (phase_ == Phase::Stopped) return;
    const float dt = engine::Time::unscaledDeltaTime();
    phaseTime_ += dt;
    HandleServiceScreens(dt);
    switch (phase_) {
        case Phase::WaitingForLevel: WaitForLevel(dt); break;
        case Phase::Starting: AwaitStart(); break;
        case Phase::Playing: Play(dt); break;
        case Phase::ShowingResults: ClaimResults(); break;
        case Phase::Claiming: AwaitReload(); break;
        case Phase::Returning:
            // The old scene's manager is gone once the reload has happened.
            if (!played_.Get()) AfterReload();
            break;
        case Phase::Stopped: break;
    }
}

void AutoplaySystem::WaitForLevel(float dt) {
    ManagerGameplay* gameplay = ManagerGameplay::Instance();
    MapData* level = gameplay ? gameplay->mapData.Get() : nullptr;
    if (!level) {
        if (phaseTime_ > settings_.noLevelTimeLimit) GiveUp("no playable level was loaded");
        return;
    }
    // A player reads what covers the home screen before pressing start.
    if (ServiceScreenShowing()) {
        phaseTime_ = 0;
        return;
    }
    if (phaseTime_ < settings_.startDelay) return;
    if (FollowTutorial(dt)) return;
    if (BuyBoosters(dt)) return;
    if (OpenMenuRaid(dt)) return;
    BeginLevel(*gameplay);
}

bool AutoplaySystem::FollowTutorial(float dt) {
    // A tutorial step shades the home screen and points at one control: a player taps it. The
    // start button is left to the level start, which presses it.
    ManagerTutorial* tutorial = ManagerTutorial::Instance();
    engine::GameObject* target = tutorial && tutorial->currentTuT != TutType::NONE ? tutorial->target.Get() : nullptr;
    if (!target || !target->activeInHierarchy() || target == FindControl(kStartButton)) return false;
    if (tutorialTaps_ >= settings_.tutorialTapLimit) return false;  // a step that does not go away is left
    sinceTutorialTap_ += dt;
    if (sinceTutorialTap_ < settings_.serviceTapInterval) return true;
    sinceTutorialTap_ = 0;
    ++tutorialTaps_;
    Ez::Log("autoplay: following the tutorial to " + target->name());
    engine::Ui::Tap(*target);
    return true;
}

bool AutoplaySystem::BuyBoosters(float dt) {
    const GameData* data = DataUseInGame::gameData().get();
    if (!data || boosterTaps_ >= settings_.boosterTapLimit) return false;
    std::vector<int> ranks;
    ranks.reserve(data->listCharacterData.size());
    for (const auto& member : data->listCharacterData) ranks.push_back(member.playerLevel);
    const int booster =
        BoosterShopping::BoosterToBuy(data->userGold, data->boosterLevel, BoosterShopping::NextMemberMerges(ranks));
    if (booster < 0) return false;
    const std::string path = "Home/SafeArea/Display/Booster" + std::to_string(booster + 1);
    if (!Shown(path)) return false;
    sinceBoosterTap_ += dt;
    if (sinceBoosterTap_ < settings_.serviceTapInterval) return true;
    sinceBoosterTap_ = 0;
    ++boosterTaps_;  // a tap that buys nothing (covered, refused) still counts, so the bot moves on
    if (BotControls::Tap(path) == engine::TapResult::Tapped) Ez::Log("autoplay: bought booster " + std::to_string(booster + 1));
    return true;
}

bool AutoplaySystem::OpenMenuRaid(float dt) {
    if (settings_.raidFromMenu < 0 || menuRaidDone_) return false;
    // The raid the menu chose has loaded and started by itself.
    const ManagerGameplay* gameplay = ManagerGameplay::Instance();
    if (gameplay && gameplay->loadedChoice().kind == LevelKind::Forced) return false;
    raidMenuTime_ += dt;
    if (raidMenuTime_ > settings_.raidMenuPatience) {
        Ez::LogError("autoplay: could not open raid " + std::to_string(settings_.raidFromMenu) +
                     " from the raid menu; playing the rotation");
        menuRaidDone_ = true;
        return false;
    }
    sinceRaidTap_ += dt;
    if (sinceRaidTap_ < settings_.serviceTapInterval) return true;
    sinceRaidTap_ = 0;
    // Choosing the difficulty reloads the scene with the raid, which then starts by itself.
    RaidScreens::OpenRaid(settings_.raidFromMenu);
    return true;
}

bool AutoplaySystem::PickRaidSkill(float dt) {
    if (!RaidScreens::SkillChoiceShown()) return false;
    // The game is paused while the choice is open: let go of the stick and pick a card.
    hand_.Release();
    sinceRaidTap_ += dt;
    if (sinceRaidTap_ >= settings_.skillReadDelay) {
        sinceRaidTap_ = settings_.skillReadDelay - settings_.serviceTapInterval;  // a refused tap is retried sooner
        if (RaidScreens::PickFreeSkill()) sinceRaidTap_ = 0;
    }
    return true;
}

void AutoplaySystem::BeginLevel(ManagerGameplay& gameplay) {
    MapData& level = *gameplay.mapData;
    current_ = {};
    current_.level = DataUseInGame::gameData() ? DataUseInGame::gameData()->userLevel : 0;
    current_.map = MapNameOf(gameplay, level);
    current_.kind = KindOf(level);

    // Listen before starting, so nothing the start sets off is missed.
    auto* watchObject = engine::GameObject::Create("AutoplayLevelWatch");
    watch_ = watchObject->AddComponent<LevelEndWatch>();
    played_ = &gameplay;
    observer_.Reset();
    steering_.Reset();
    stuck_.Reset();
    lastReason_ = BotReason::Nothing;
    sinceDecision_ = settings_.decisionInterval;  // decide on the first step
    sinceGameOver_ = 0;
    phase_ = Phase::Starting;
    phaseTime_ = 0;

    if (gameplay.loadedChoice().kind == LevelKind::Forced) {
        // A map forced from the raid menu was started by its loading, before the bot looked.
        menuRaidDone_ = true;
        watch_->started = true;
        return;
    }
    // A home screen with a start button is pressed like a player would; without one the bot makes
    // the call the button makes.
    if (Shown(kStartButton)) {
        BotControls::Tap(kStartButton);
        return;
    }
    if (!LevelFlow::StartLevel()) GiveUp("the level would not start");
}

void AutoplaySystem::AwaitStart() {
    LevelEndWatch* watch = watch_.Get();
    if (watch && watch->started) {
        Ez::Log("autoplay: level " + std::to_string(current_.level) + " plays " + current_.map);
        phase_ = Phase::Playing;
        phaseTime_ = 0;
        return;
    }
    // The tap reaches the button on the next frame; a button that did not start the level in this
    // long (covered, refused) is replaced by the call it stands for.
    if (phaseTime_ < settings_.startButtonPatience) return;
    Ez::LogError("autoplay: the start button did not start the level; starting it directly");
    if (!LevelFlow::StartLevel() || !(watch_.Get() && watch_->started)) GiveUp("the level would not start");
}

void AutoplaySystem::Play(float dt) {
    if (PickRaidSkill(dt)) return;  // paused game time is not the level's time
    current_.simSeconds += dt;
    LevelEndWatch* watch = watch_.Get();
    if (!watch) {
        // The scene went away under the level (something else reloaded it): the level did not finish.
        Ez::LogError("autoplay: the level's scene was unloaded before the level ended");
        FinishLevel(false);
        return;
    }
    if (watch->prizeResult) {
        FinishLevel(*watch->prizeResult);
        return;
    }
    // A raid from the menu pays through its chest, not a prize record.
    if (watch->gameOverResult && watch->raidRewardOver) {
        FinishLevel(*watch->gameOverResult);
        return;
    }
    if (watch->gameOverResult) {
        sinceGameOver_ += dt;
        if (sinceGameOver_ >= settings_.prizeGrace) {
            Ez::LogError("autoplay: game over without a prize record; taking the game over's result");
            FinishLevel(*watch->gameOverResult);
            return;
        }
    }
    if (current_.simSeconds > settings_.levelTimeLimit) {
        Ez::LogError("autoplay: level " + std::to_string(current_.level) + " ran over " +
                     std::to_string(static_cast<int>(settings_.levelTimeLimit)) + " s; counted as lost");
        FinishLevel(false);
        return;
    }
    sinceDecision_ += dt;
    if (sinceDecision_ >= settings_.decisionInterval) {
        Decide(sinceDecision_);
        sinceDecision_ = 0;
    }
}

void AutoplaySystem::Decide(float dt) {
    ManagerGameplay* gameplay = ManagerGameplay::Instance();
    if (!observer_.Observe(seen_)) {
        hand_.Release();
        return;
    }
    const BotIntent intent = ChooseIntent(seen_, brain_);
    if (intent.reason != lastReason_) {
        // One line per change of mind, enough to follow a run in the log.
        lastReason_ = intent.reason;
        Ez::Log("autoplay: " + std::string(ToString(intent.reason)) + " at t=" + std::to_string(static_cast<int>(current_.simSeconds)) +
                " squad " + std::to_string(seen_.squadSize) + " hp " + std::to_string(static_cast<int>(seen_.squadHealth)) + " at z=" + std::to_string(static_cast<int>(seen_.squadCentre.z)) +
                ", " + std::to_string(seen_.enemies.size()) + " enemies, " + std::to_string(stuck_.sidesteps()) + " sidesteps so far");
    }
    glm::vec2 wanted(0.0f);
    if (intent.action == BotAction::Walk) wanted = steering_.DirectionTo(seen_.squadCentre, intent.target, dt);
    const glm::vec2 steer = stuck_.Steer(seen_.squadCentre, wanted, dt);
    hand_.Steer(StickOf(gameplay), steer);
}

void AutoplaySystem::FinishLevel(bool win) {
    hand_.Release();
    current_.win = win;
    last_ = current_;
    ++finished_;
    const std::string line = FormatLevelResultLine(current_);
    std::fprintf(settings_.out, "%s\n", line.c_str());
    std::fflush(settings_.out);
    if (LevelEndWatch* watch = watch_.Get()) engine::Destroy(watch->gameObject());
    watch_ = nullptr;
    phase_ = Phase::ShowingResults;
    phaseTime_ = 0;
}

bool AutoplaySystem::QuotaReached() const { return settings_.levels > 0 && finished_ >= settings_.levels; }

void AutoplaySystem::ClaimResults() {
    if (phaseTime_ < settings_.resultsDelay) return;
    switch (RaidScreens::ClaimChest()) {
        case RaidScreens::ClaimStep::Tapped:
            // The next screen (the chest, or the turned card) is looked at before the next tap.
            phaseTime_ = settings_.resultsDelay - settings_.serviceTapInterval * 2;
            return;
        case RaidScreens::ClaimStep::Continued:
            phase_ = Phase::Claiming;
            phaseTime_ = 0;
            sinceClaimTap_ = 0;
            claimRefused_ = false;
            return;
        case RaidScreens::ClaimStep::Nothing: break;
    }
    // A results panel is claimed by declining the ad, as a player who wants no ads would; it pays
    // the prize and reloads the scene itself. Without one the bot goes home the way it would.
    if (Shown(kResultsDecline)) {
        claimRefused_ = BotControls::Tap(kResultsDecline) != engine::TapResult::Tapped;
        phase_ = Phase::Claiming;
        phaseTime_ = 0;
        sinceClaimTap_ = 0;
        return;
    }
    if (QuotaReached()) {
        Stop();
        return;
    }
    phase_ = Phase::Returning;
    phaseTime_ = 0;
    LevelFlow::ReturnHome();
}

void AutoplaySystem::AwaitReload() {
    if (!played_.Get()) {
        AfterReload();
        return;
    }
    sinceClaimTap_ += engine::Time::unscaledDeltaTime();
    // The tap may have come before the button took taps; an interstitial on the way is closed by
    // the service handling. A claim that never leads home is given up on.
    if (sinceClaimTap_ >= settings_.claimRetry && Shown(kResultsDecline)) {
        claimRefused_ = BotControls::Tap(kResultsDecline) != engine::TapResult::Tapped;
        sinceClaimTap_ = 0;
    }
    // A button that never takes the tap (covered, disabled) is not waited on for long.
    const float patience = claimRefused_ ? settings_.refusedClaimPatience : settings_.claimPatience;
    if (phaseTime_ >= patience) {
        Ez::LogError("autoplay: the results were not claimed; going home without them");
        phase_ = Phase::Returning;
        phaseTime_ = 0;
        LevelFlow::ReturnHome();
    }
}

void AutoplaySystem::AfterReload() {
    if (QuotaReached()) {
        Stop();
        return;
    }
    tutorialTaps_ = 0;
    boosterTaps_ = 0;
    phase_ = Phase::WaitingForLevel;
    phaseTime_ = 0;
}

void AutoplaySystem::Stop() {
    hand_.Release();
    quit_ = true;
    phase_ = Phase::Stopped;
}

void AutoplaySystem::GiveUp(const char* why) {
    std::fprintf(stderr, "brasswick: autoplay stopped: %s\n", why);
    hand_.Release();
    quit_ = true;
    exitCode_ = 1;
    phase_ = Phase::Stopped;
}

}  // namespace Brasswick
