/*
 * Shows the loading bar and runs two ways out side by side: a routine that looks at the ad load
 * every frame, and a timer set for kDuration. Whichever comes first ends in LeaveNow, whose flag
 * lets the scene change be asked for once.
 */
#include "app/loading_scp.h"

#include "core/manager_game.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "services/first_ad_load.h"

namespace Brasswick {

void LoadingScp::Start() {
    if (PanelLoading* p = panel.Get()) {
        p->gameObject()->SetActive(true);
        // 7 s, nothing at the end, and the bar stays up until the scene goes.
        p->Init(kDuration, nullptr, true);
    }
    count_ = 0;
    StartRoutine(CheckAdsLoading());
    Invoke("Load", kDuration, [this] { Load(); });
}

engine::Routine LoadingScp::CheckAdsLoading() {
    for (;;) {
        if (FirstAdLoadSource::Current().Finished() && count_ >= kMinimumShown) {
            CancelInvoke("Load");
            LeaveNow();
            co_return;
        }
        count_ += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

void LoadingScp::Load() {
    if (leaving_) return;
    // Ends CheckAdsLoading, which would otherwise go on polling after the timer has won.
    StopAllRoutines();
    LeaveNow();
}

void LoadingScp::LeaveNow() {
    if (leaving_) return;
    leaving_ = true;
    ManagerGame::Clear();
    engine::SceneManager::LoadScene(nextScene);
}

}  // namespace Brasswick
