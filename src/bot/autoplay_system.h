#pragma once
// The autoplay bot: an engine system that plays level after level from the inputs a player has.
// It answers the consent popup and closes ads through their controls, starts the loaded level the
// way the start button does (pressing it when the home screen has one), steers the squad with the
// on-screen stick from what it sees, takes a free card of a raid's skill choice, prints one result
// line per finished level, waits a moment as a player reading the results would, claims them with
// the decline button when a results panel shows (or through the victory popup and the free card of
// the raid chest after a raid from the menu; else goes home itself), and asks the program to quit
// after the wanted number of levels. Asked to, it first opens a raid from the raid menu.
#include <cstdio>

#include "bot/bot_brain.h"
#include "bot/bot_observation.h"
#include "bot/bot_observer.h"
#include "bot/joystick_hand.h"
#include "bot/level_end_watch.h"
#include "bot/level_result_line.h"
#include "bot/path_steering.h"
#include "bot/stuck_detector.h"
#include "engine/core/engine.h"
#include "engine/core/handle.h"

namespace Brasswick {

class ManagerGameplay;

struct AutoplaySettings {
    int levels = 0;                    // quit after this many finished levels; 0: play on
    int raidFromMenu = -1;             // first play this raid from the raid menu; -1: only the rotation
    float raidMenuPatience = 20.0f;    // a way into the raid menu that leads nowhere is left after this long
    float startDelay = 1.0f;           // a player looks at the home screen before pressing start
    float resultsDelay = 2.5f;         // and at the results before claiming them
    float startButtonPatience = 2.0f;  // a start button that has not started the level by then is bypassed
    float claimRetry = 1.0f;           // a results claim that did not lead home is tapped again
    float claimPatience = 30.0f;       // and given up on after this long
    float refusedClaimPatience = 5.0f; // or after this long when the button does not take taps
    int tutorialTapLimit = 6;          // taps on tutorial targets per home screen
    int boosterTapLimit = 20;          // booster purchases per home screen
    float levelTimeLimit = 600.0f;     // simulated seconds; a longer level is reported as lost
    float prizeGrace = 3.0f;           // a game over with no prize record after this long ends the level
    float noLevelTimeLimit = 60.0f;    // simulated seconds without a playable level: give up
    float decisionInterval = 0.1f;     // how often the bot looks and decides
    float serviceTapInterval = 0.5f;   // how often it tries consent and ad controls
    float skillReadDelay = 1.5f;       // a player reads the raid skill cards before taking one
    std::FILE* out = stdout;           // where the result lines go
};

class AutoplaySystem final : public engine::System {
public:
    explicit AutoplaySystem(AutoplaySettings settings) : settings_(settings) {}
    ~AutoplaySystem() override;

    void Update() override;
    void SceneUnloading() override;

    bool quitRequested() const { return quit_; }
    int exitCode() const { return exitCode_; }
    int levelsFinished() const { return finished_; }
    const LevelResult& lastResult() const { return last_; }

private:
    enum class Phase { WaitingForLevel, Starting, Playing, ShowingResults, Claiming, Returning, Stopped };

    void HandleServiceScreens(float dt);
    bool ServiceScreenShowing() const;
    void WaitForLevel(float dt);
    bool FollowTutorial(float dt);
    bool OpenMenuRaid(float dt);
    bool BuyBoosters(float dt);
    bool PickRaidSkill(float dt);
    void BeginLevel(ManagerGameplay& gameplay);
    void AwaitStart();
    void Play(float dt);
    void Decide(float dt);
    void FinishLevel(bool win);
    void ClaimResults();
    void AwaitReload();
    void AfterReload();
    bool QuotaReached() const;
    void Stop();
    void GiveUp(const char* why);

    AutoplaySettings settings_;
    Phase phase_ = Phase::WaitingForLevel;
    float phaseTime_ = 0;
    float sinceDecision_ = 0;
    float sinceServiceTap_ = 0;
    float sinceGameOver_ = 0;
    float sinceClaimTap_ = 0;
    bool claimRefused_ = false;
    float sinceTutorialTap_ = 0;
    int tutorialTaps_ = 0;
    float sinceRaidTap_ = 0;
    float sinceBoosterTap_ = 0;
    int boosterTaps_ = 0;
    float raidMenuTime_ = 0;
    bool menuRaidDone_ = false;
    bool quit_ = false;
    int exitCode_ = 0;
    int finished_ = 0;

    LevelResult current_, last_;
    engine::Handle<LevelEndWatch> watch_;
    engine::Handle<ManagerGameplay> played_;

    BotObserver observer_;
    BotObservation seen_;
    BotSettings brain_;
    BotReason lastReason_ = BotReason::Nothing;
    PathSteering steering_;
    StuckDetector stuck_;
    JoystickHand hand_;
};

}  // namespace Brasswick
