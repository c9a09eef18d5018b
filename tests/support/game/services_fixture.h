/*
 * Swaps the process-wide preferences, clocks and services for in-memory ones that the test also
 * holds, so it can script them and read back what the game asked for. SetUp installs them, and
 * MakeController then adds the ad component that uses them. A test sends SDK events through
 * FromSdkThread, and work they post to the main thread runs when Frame drains the queue. Frame
 * also moves the shared clock, so time passes only when a test asks for it.
 */
#pragma once
// A fresh engine with scripted outside services: an ad network whose events a test sends from a
// second thread, an analytics sink that records, in-memory preferences and a hand-set clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "core/core_game.h"
#include "core/manager_game.h"
#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/preferences.h"
#include "engine_fixture.h"
#include "services/ads_controller.h"
#include "services/service_inbox.h"
#include "services/services.h"

namespace services_testing {

// Runs `work` on another thread and waits for it, as an SDK calling back from its own thread.
template <class F>
void FromSdkThread(F work) {
    // The thread is joined before returning, so `work` may capture the caller's locals by
    // reference. The caller blocks meanwhile, so `work` must not wait for the main thread.
    std::thread t(work);
    t.join();
}

// One object plays both the ad network and the app-open network. The load and show methods only
// record the request or keep its callback; results and listener events come from the test.
class ScriptedAdNetwork final : public engine::AdNetwork, public engine::AppOpenAdNetwork {
public:
    // What the game asked for, in order.
    std::vector<std::string> calls;
    // Entries stay after their request is answered, unlike pendingAppOpen: two loads and one
    // answer leave two units but one callback.
    std::vector<std::string> appOpenUnits;
    // Null until Init hands it over, so events can be sent only after that.
    std::shared_ptr<engine::AdNetworkListener> listener;
    bool rewardedReady = false, interstitialReady = false;
    bool consentGiven = true;
    std::vector<engine::AppOpenAdNetwork::LoadDone> pendingAppOpen;
    // Initialize just keeps this callback, so app-open setup stays unfinished until a test calls
    // it.
    engine::AppOpenAdNetwork::InitDone appOpenInit;

    void Init(const std::string& key, std::shared_ptr<engine::AdNetworkListener> l) override {
        calls.push_back("init:" + key);
        listener = std::move(l);
    }
    void SetConsent(bool c) override {
        consentGiven = c;
        calls.push_back(c ? "consent:true" : "consent:false");
    }
    bool consent() const override { return consentGiven; }
    void LoadRewarded() override { calls.push_back("load:rewarded"); }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded(const std::string& p) override {
        calls.push_back("show:rewarded:" + p);
        // A show uses up the loaded ad. The flag stays false, even after another load request,
        // until the test sets it again.
        rewardedReady = false;
    }
    void LoadInterstitial() override { calls.push_back("load:interstitial"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    void ShowInterstitial(const std::string& p) override {
        calls.push_back("show:interstitial:" + p);
        interstitialReady = false;
    }
    void LoadBanner() override { calls.push_back("load:banner"); }
    void DisplayBanner() override { calls.push_back("display:banner"); }
    void HideBanner() override { calls.push_back("hide:banner"); }
    void Initialize(InitDone done) override { appOpenInit = std::move(done); }
    void LoadAppOpen(const std::string& unit, LoadDone done) override {
        appOpenUnits.push_back(unit);
        pendingAppOpen.push_back(std::move(done));
    }

    // Compares the whole string, placement included: after "show:rewarded:x", counting
    // "show:rewarded" gives 0.
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
    // Answers the oldest app-open request from the SDK's thread.
    void AnswerAppOpen(std::shared_ptr<engine::AppOpenAd> ad) {
        // On an empty queue this fails the test and leaves the function, before front() would read
        // an element that isn't there.
        ASSERT_FALSE(pendingAppOpen.empty());
        // Taken out of the queue before it runs, because the callback may request another load,
        // which appends to the same vector.
        auto done = std::move(pendingAppOpen.front());
        pendingAppOpen.erase(pendingAppOpen.begin());
        // A null `ad` is reported as a failure with the text "No fill"; a real one comes with an
        // empty error.
        FromSdkThread([&] { done(ad, ad ? "" : "No fill"); });
    }
};

class RecordingAnalytics final : public engine::AnalyticsSink {
public:
    struct Line {
        std::string name;
        std::vector<engine::AnalyticsParam> params;
        bool userProperty = false;
    };
    std::vector<Line> lines;
    engine::DependencyStatus answer = engine::DependencyStatus::Available;

    void CheckDependencies(std::function<void(engine::DependencyStatus)> done) override {
        // The answer arrives on another thread, yet before this call returns. Set `answer`
        // beforehand to script a different status.
        FromSdkThread([&] { done(answer); });
    }
    void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParam>& params) override {
        lines.push_back({name, params, false});
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        // User properties share the list with events, as one parameter named "value", so Count and
        // Last match them too; userProperty tells them apart.
        lines.push_back({name, {{"value", value}}, true});
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& l : lines) n += l.name == name;
        return n;
    }
    // The newest match, or null. The pointer refers into `lines`, so a later recorded line may
    // invalidate it.
    const Line* Last(const std::string& name) const {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
};

// Numbers get six decimals, so 3 reads "3.000000". A value that is neither a string nor a double
// makes std::get throw.
inline std::string Text(const engine::AnalyticsParam& p) {
    if (auto s = std::get_if<std::string>(&p.value)) return *s;
    return std::to_string(std::get<double>(p.value));
}

class ServicesTest : public testing_support::EngineTest {
protected:
    // 2026-03-10 10:00 UTC, in UTC.
    static constexpr int64_t kStart = 1773136800;

    void SetUp() override {
        EngineTest::SetUp();
        Brasswick::Services::Shutdown();
        prefs = std::make_shared<engine::MemoryPreferenceStore>();
        engine::Preferences::Use(prefs);
        // One object serves as both local and monotonic clock, so a single Advance moves the two
        // together.
        clock = std::make_shared<engine::FixedClock>(kStart, 0);
        engine::Clock::SetLocalClock(clock);
        engine::Clock::SetMonotonicClock(clock);
        ads = std::make_shared<ScriptedAdNetwork>();
        analytics = std::make_shared<RecordingAnalytics>();
        Brasswick::InstalledServices s;
        s.ads = ads;
        s.appOpen = ads;
        s.analytics = analytics;
        Brasswick::Services::Use(s);
    }
    void TearDown() override {
        Brasswick::Services::Shutdown();
        engine::Clock::SetLocalClock(nullptr);
        engine::Clock::SetMonotonicClock(nullptr);
        // A new empty store replaces the test's own, so saved values don't reach the next test.
        engine::Preferences::Use(std::make_shared<engine::MemoryPreferenceStore>());
        EngineTest::TearDown();
    }

    // An ad facade that starts at once (no consent question), as on a later start.
    Brasswick::AdsController* MakeController(bool askConsent = false) {
        // Stored before the component exists, so it is there however early the component reads it.
        // With askConsent the key stays absent, as SetUp's store is new.
        if (!askConsent) prefs->SetInt("showGDPR", 1);
        engine::GameObject* go = engine::GameObject::Create("AdsController");
        return go->AddComponent<Brasswick::AdsController>();
    }

    // One frame: the main thread runs what the SDK threads posted.
    void Frame(double seconds = 1.0 / 60.0) {
        // The clock moves first, so code run in this step sees the new time. The drain comes last
        // and so also picks up work posted during the step.
        clock->Advance(seconds);
        Step(1, static_cast<float>(seconds));
        Brasswick::CoreGame::FrameStep(seconds);  // the frame driver's drain of the main-thread queue
    }
    void Wait(double seconds) {
        // The margin absorbs rounding: eight additions of 0.1 give slightly less than 0.8, which
        // would otherwise cost a ninth frame. Partial steps round up, so 0.25 runs three frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Frame(0.1);
    }

    std::shared_ptr<engine::MemoryPreferenceStore> prefs;
    std::shared_ptr<engine::FixedClock> clock;
    std::shared_ptr<ScriptedAdNetwork> ads;
    std::shared_ptr<RecordingAnalytics> analytics;
};

}  // namespace services_testing
