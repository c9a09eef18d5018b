/*
 * Tracks one spell of failed saves per running game, from the first refusal to the next success.
 * Saved opens or closes the spell, the per-frame Tick retries what the store holds pending, and
 * FinishAtExit does the same in a blocking loop. All of them share one state, which also carries
 * the toast still to be shown.
 */
#include "data/save_keeper.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/ez.h"
#include "core/manager_toast.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/prefs/preferences.h"

namespace Brasswick {

namespace {
// A spell is open while pending is set or problem is not ok. The start check opens one with
// pending still false, so both have to be tested.
struct SaveRetryState {
    bool pending = false;
    engine::WriteStatus problem;
    double backoff = SaveKeeper::kFirstRetrySeconds;
    double nextAttemptAt = 0;
    bool toastOwed = false;
    std::string toast;
    bool announced = false;  // the player was told in this spell
    double exitGrace = SaveKeeper::kExitGraceSeconds;
};
SaveRetryState& State() { return engine::EngineLocal<SaveRetryState>(); }

// Only one toast waits at a time: a failure text not yet shown is replaced by the recovery text.
void Owe(SaveRetryState& s, std::string text) {
    s.toast = std::move(text);
    s.toastOwed = true;
}

void Fail(SaveRetryState& s, const engine::WriteStatus& status, double now) {
    // Only the first failure sets the schedule. Further failed saves while one is pending leave it
    // alone, or frequent saving would keep pushing the retry back.
    if (!s.pending && s.problem.ok()) {
        s.backoff = SaveKeeper::kFirstRetrySeconds;
        s.nextAttemptAt = now + s.backoff;
    }
    if (!s.announced) {
        s.announced = true;
        Owe(s, SaveKeeper::ToastText(status.problem));
        Ez::LogError("SaveData: the record could not be stored (" + status.why + "); kept, and tried again");
    }
    s.pending = true;
    s.problem = status;
}

void Recover(SaveRetryState& s) {
    // Ordinary good saves end here, so they show no toast.
    if (!s.pending && s.problem.ok()) return;
    if (s.announced) Owe(s, SaveKeeper::kSavedAgainText);
    else s.toastOwed = false;
    s.pending = false;
    s.problem = {};
    s.announced = false;
    s.backoff = SaveKeeper::kFirstRetrySeconds;
}

class SaveRetrySystem final : public engine::System {
public:
    void Update() override { SaveKeeper::Tick(engine::Time::unscaledTime()); }
};
// After the game's own updates, so a save made this frame is tried again no earlier than due.
constexpr int kSystemOrder = 850;
}  // namespace

std::string SaveKeeper::ToastText(engine::WriteProblem problem) {
    switch (problem) {
        case engine::WriteProblem::Busy: return "Can't save: storage busy";
        case engine::WriteProblem::ReadOnly: return "Can't save: storage is read-only";
        case engine::WriteProblem::Full: return "Can't save: storage full";
        default: return "Can't save: storage unavailable";
    }
}

// A second system would call Tick twice a frame, hence the lookup first.
void SaveKeeper::Install(engine::Engine& engine) {
    if (!engine.FindSystem<SaveRetrySystem>()) engine.EmplaceSystem<SaveRetrySystem>(kSystemOrder);
}

// A negative grace becomes 0, which still leaves FinishAtExit one try.
void SaveKeeper::SetExitGrace(double seconds) { State().exitGrace = std::max(0.0, seconds); }

void SaveKeeper::Saved(const engine::WriteStatus& status) {
    SaveRetryState& s = State();
    if (status.ok())
        Recover(s);
    else
        Fail(s, status, engine::Time::unscaledTime());
}

void SaveKeeper::CheckAtStart() {
    SaveRetryState& s = State();
    const engine::WriteStatus health = engine::Preferences::Current().WriteHealth();
    if (health.ok() || s.announced) return;
    s.announced = true;
    // With problem set but pending false, Tick has nothing to retry, yet the next good save still
    // closes the spell and announces it.
    s.problem = health;
    Owe(s, ToastText(health.problem));
}

void SaveKeeper::Tick(double now) {
    SaveRetryState& s = State();
    if (s.pending && now >= s.nextAttemptAt) {
        const engine::WriteStatus status = engine::Preferences::Current().RetryPendingWrites();
        if (status.ok()) {
            Recover(s);
        } else {
            s.problem = status;
            // After a failure at 10.0 s the first retry is due at 10.5; if each one fails on time,
            // the next are due at 11.5, 13.5, 17.5 and 25.5, then every 8 s.
            s.backoff = std::min(s.backoff * 2, kLongestRetrySeconds);
            s.nextAttemptAt = now + s.backoff;
        }
    }
    // Runs after the retry, so a recovery in this call can show at once. Without a toast manager
    // the toast stays owed for a later frame.
    if (s.toastOwed && ManagerToast::Instance()) {
        s.toastOwed = false;
        ManagerToast::Show(s.toast, kToastSeconds);
    }
}

bool SaveKeeper::Pending() { return State().pending; }
const engine::WriteStatus& SaveKeeper::Problem() { return State().problem; }
double SaveKeeper::NextAttemptAt() { return State().nextAttemptAt; }

std::string SaveKeeper::FinishAtExit() {
    SaveRetryState& s = State();
    engine::PreferenceStore& store = engine::Preferences::Current();
    // The store is asked as well, since it can hold a pending write that was never reported
    // through Saved.
    if (!s.pending && !store.HasPendingWrites()) return "";
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.exitGrace));
    // Short waits: at exit nothing else needs the thread, and the sooner it is written the better.
    constexpr auto kPause = std::chrono::milliseconds(100);
    for (;;) {
        // Tried before the deadline is looked at, so at least one attempt is made.
        const engine::WriteStatus status = store.RetryPendingWrites();
        if (status.ok()) {
            Recover(s);
            return "";
        }
        s.problem = status;
        const auto now = Clock::now();
        if (now >= deadline) break;
        // The wait never runs past the deadline: with 40 ms left it sleeps 40, not 100, and then
        // tries a last time.
        std::this_thread::sleep_for(std::min<Clock::duration>(kPause, deadline - now));
    }
    return "the last save could not be stored (" + ToastText(s.problem.problem) + ": " + s.problem.why +
           "); progress since the last good save is lost";
}

}  // namespace Brasswick
