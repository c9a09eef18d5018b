/*
 * Acts as an ad SDK with no server behind it: the settings and a seeded random generator decide
 * whether a load fills, and a ServiceWorker thread delivers the outcome after a delay. Rewarded,
 * interstitial and banner events go to the listener given to Init, while app-open ads answer
 * through their load's callback and their show's listener. A show goes to the presenter if one is
 * alive, otherwise a timer ends it. Tasks hold a raw State pointer, which relies on the destructor
 * joining the worker. Init comes before the loads, as events without a listener are dropped.
 */
#include "engine/platform/house_ad_network.h"

#include <atomic>
#include <mutex>
#include <random>

#include "service_worker.h"

namespace engine {

struct HouseAdNetwork::State {
    // The generator reads the seed from the member, not from the moved parameter, so settings has
    // to stay declared ahead of random.
    explicit State(HouseAdSettings s) : settings(std::move(s)), random(settings.seed) {}

    HouseAdSettings settings;
    std::unique_ptr<ServiceWorker> worker = std::make_unique<ServiceWorker>();
    std::shared_ptr<AdNetworkListener> listener;  // set once by Init, before events flow
    std::weak_ptr<AdPresenter> presenter;         // main thread only
    std::atomic<bool> consent{true};
    std::atomic<bool> rewardedReady{false}, interstitialReady{false}, bannerLoaded{false};

    std::mutex drawMutex;  // the fill draws and failure counters, on the worker
    std::mt19937 random;
    int rewardedLoads = 0, interstitialLoads = 0, bannerLoads = 0, appOpenLoads = 0;

    // Counts the attempt, then fails the first failFirst of them without a draw: with failFirst 2
    // and chance 0.25, calls one and two fail, and the third fills on a draw of 0.2 but not on
    // 0.3. The formats share one generator, so the order of their loads affects the results. The
    // test for chance >= 1 covers a draw that rounds up to 1.
    bool Fills(int& loads, int failFirst, double chance) {
        std::lock_guard lock(drawMutex);
        if (loads++ < failFirst) return false;
        return std::uniform_real_distribution<double>(0, 1)(random) < chance || chance >= 1;
    }
    AdImpression Impression(const char* unit, const std::string& placement) const {
        return {"house", unit, settings.revenue, placement, settings.country, std::string("house_") + unit};
    }
    // Runs the event before returning, which is why callers may capture their locals by reference.
    void Emit(std::function<void(AdNetworkListener&)> event) {
        if (listener) event(*listener);
    }
};

namespace {

// A loaded app-open ad; shown once.
class HouseAppOpenAd final : public AppOpenAd {
public:
    // Holds the state weakly: an ad kept longer than its network does not keep the worker alive,
    // and its Show then does nothing.
    explicit HouseAppOpenAd(std::weak_ptr<HouseAdNetwork::State> state) : state_(std::move(state)) {}

    void Show(std::shared_ptr<FullScreenAdListener> listener) override {
        auto state = state_.lock();
        if (!state || !listener) return;
        ServiceWorker* worker = state->worker.get();
        if (destroyed_ || shown_) {
            worker->Post(0, [listener, why = destroyed_ ? "the ad was destroyed" : "the ad was already shown"] {
                listener->OnFailedToPresent(why);
            });
            return;
        }
        shown_ = true;
        const double revenue = state->settings.revenue;
        // Needs nothing from the network once built, so it captures the listener and a copy of the
        // revenue instead of the state.
        auto dismissed = [listener, revenue] {
            listener->OnImpression();
            listener->OnPaid("USD", revenue);
            listener->OnDismissed();
        };
        // Posted ahead of the dismissal; the worker runs equal due times in posting order, so
        // OnPresented comes first even with a show time of 0.
        worker->Post(0, [listener] { listener->OnPresented(); });
        if (auto presenter = state->presenter.lock()) {
            std::weak_ptr<HouseAdNetwork::State> weak = state_;
            presenter->Present(AdFormat::AppOpen, "app_open", state->settings.watchSeconds, [weak, dismissed](bool) {
                // The presenter may answer after the network is gone; the dismissal is then
                // dropped.
                if (auto s = weak.lock()) s->worker->Post(0, dismissed);
            });
        } else {
            worker->Post(state->settings.headlessShowSeconds, dismissed);
        }
    }
    void Destroy() override { destroyed_ = true; }

private:
    std::weak_ptr<HouseAdNetwork::State> state_;
    bool destroyed_ = false, shown_ = false;
};

}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings) : state_(std::make_shared<State>(std::move(settings))) {}

// The worker is declared before the listener, generator and counters, so member destruction alone
// would end those while a task might still use them.
HouseAdNetwork::~HouseAdNetwork() {
    // Joins the worker first: no event runs once the network is gone.
    state_->worker.reset();
}

void HouseAdNetwork::SetPresenter(std::weak_ptr<AdPresenter> presenter) { state_->presenter = std::move(presenter); }

void HouseAdNetwork::FollowGameTime(double now) { state_->worker->FollowGameTime(now); }
void HouseAdNetwork::AdvanceGameTime(double now) { state_->worker->AdvanceGameTime(now); }

void HouseAdNetwork::Init(const std::string&, std::shared_ptr<AdNetworkListener> listener) {
    State* s = state_.get();
    // The listener is assigned on the worker, the same thread that reads it in Emit, so it needs
    // no lock.
    s->worker->Post(0, [s, listener] {
        s->listener = listener;
        s->Emit([](AdNetworkListener& l) { l.OnInitCompleted(); });
    });
}

void HouseAdNetwork::SetConsent(bool consent) { state_->consent = consent; }
bool HouseAdNetwork::consent() const { return state_->consent; }

void HouseAdNetwork::LoadRewarded() {
    State* s = state_.get();
    s->worker->Post(s->settings.loadLatencySeconds, [s] {
        if (s->Fills(s->rewardedLoads, s->settings.failFirstRewarded, s->settings.fill.rewarded)) {
            // Set before the event, so that a listener which shows the ad from its callback finds
            // it ready. A failed load leaves an earlier ready ad in place.
            s->rewardedReady = true;
            s->Emit([](AdNetworkListener& l) { l.OnRewardedAvailabilityChanged(true); });
        } else {
            s->Emit([](AdNetworkListener& l) { l.OnRewardedLoadFailed("No fill"); });
        }
    });
}

bool HouseAdNetwork::IsRewardedReady() const { return state_->rewardedReady; }

void HouseAdNetwork::ShowRewarded(const std::string& placement) {
    State* s = state_.get();
    // Testing and clearing in one atomic step keeps two shows from spending the same ad.
    if (!s->rewardedReady.exchange(false)) {
        s->worker->Post(0, [s] { s->Emit([](AdNetworkListener& l) { l.OnRewardedShowFailed("No ad loaded"); }); });
        return;
    }
    s->worker->Post(0, [s] { s->Emit([](AdNetworkListener& l) { l.OnRewardedAvailabilityChanged(false); }); });
    // A watched ad gives impression, reward, close when rewardBeforeClose is set, and impression,
    // close, reward when it is not. An ad left early gives impression and close without a reward.
    auto finish = [s, placement](bool watched) {
        s->Emit([&](AdNetworkListener& l) { l.OnImpression(s->Impression("rewarded_video", placement)); });
        if (watched && s->settings.rewardBeforeClose) s->Emit([&](AdNetworkListener& l) { l.OnRewarded(placement); });
        s->Emit([](AdNetworkListener& l) { l.OnRewardedClosed(); });
        if (watched && !s->settings.rewardBeforeClose) s->Emit([&](AdNetworkListener& l) { l.OnRewarded(placement); });
    };
    if (auto presenter = s->presenter.lock()) {
        std::weak_ptr<State> weak = state_;
        presenter->Present(AdFormat::Rewarded, placement, s->settings.watchSeconds, [weak, finish](bool watched) {
            // finish uses the raw state pointer, so it is run through the worker, and only after
            // the weak pointer shows that the state still exists.
            if (auto st = weak.lock()) st->worker->Post(0, [finish, watched] { finish(watched); });
        });
    } else {
        s->worker->Post(s->settings.headlessShowSeconds, [finish, watched = s->settings.headlessWatchToEnd] { finish(watched); });
    }
}

void HouseAdNetwork::LoadInterstitial() {
    State* s = state_.get();
    s->worker->Post(s->settings.loadLatencySeconds, [s] {
        if (s->Fills(s->interstitialLoads, s->settings.failFirstInterstitial, s->settings.fill.interstitial)) {
            s->interstitialReady = true;
            s->Emit([](AdNetworkListener& l) { l.OnInterstitialReady(); });
        } else {
            s->Emit([](AdNetworkListener& l) { l.OnInterstitialLoadFailed("No fill"); });
        }
    });
}

bool HouseAdNetwork::IsInterstitialReady() const { return state_->interstitialReady; }

void HouseAdNetwork::ShowInterstitial(const std::string& placement) {
    State* s = state_.get();
    if (!s->interstitialReady.exchange(false)) {
        s->worker->Post(0, [s] { s->Emit([](AdNetworkListener& l) { l.OnInterstitialShowFailed("No ad loaded"); }); });
        return;
    }
    // There is no reward to decide, so the presenter's watched flag is ignored below.
    auto finish = [s, placement] {
        s->Emit([&](AdNetworkListener& l) { l.OnImpression(s->Impression("interstitial", placement)); });
        s->Emit([](AdNetworkListener& l) { l.OnInterstitialClosed(); });
    };
    if (auto presenter = s->presenter.lock()) {
        std::weak_ptr<State> weak = state_;
        presenter->Present(AdFormat::Interstitial, placement, s->settings.watchSeconds, [weak, finish](bool) {
            if (auto st = weak.lock()) st->worker->Post(0, finish);
        });
    } else {
        s->worker->Post(s->settings.headlessShowSeconds, finish);
    }
}

void HouseAdNetwork::LoadBanner() {
    State* s = state_.get();
    s->worker->Post(s->settings.loadLatencySeconds, [s] {
        if (s->Fills(s->bannerLoads, s->settings.failFirstBanner, s->settings.fill.banner)) {
            s->bannerLoaded = true;
            s->Emit([](AdNetworkListener& l) { l.OnBannerLoaded(); });
        } else {
            s->Emit([](AdNetworkListener& l) { l.OnBannerLoadFailed("No fill"); });
        }
    });
}

void HouseAdNetwork::DisplayBanner() {
    // A request made before the banner has loaded is dropped, not remembered; the caller asks
    // again after OnBannerLoaded. HideBanner leaves the flag set, so the banner can return without
    // another load.
    if (!state_->bannerLoaded) return;
    if (auto presenter = state_->presenter.lock()) presenter->ShowBanner(true);
}

void HouseAdNetwork::HideBanner() {
    if (auto presenter = state_->presenter.lock()) presenter->ShowBanner(false);
}

void HouseAdNetwork::Initialize(InitDone done) {
    state_->worker->Post(0, [done = std::move(done)] {
        if (done) done();
    });
}

void HouseAdNetwork::LoadAppOpen(const std::string&, LoadDone done) {
    State* s = state_.get();
    std::weak_ptr<State> weak = state_;
    s->worker->Post(s->settings.loadLatencySeconds, [s, weak, done = std::move(done)] {
        // Leaves before Fills, so a load without a callback uses up neither a forced failure nor a
        // random draw.
        if (!done) return;
        if (s->Fills(s->appOpenLoads, s->settings.failFirstAppOpen, s->settings.fill.appOpen))
            done(std::make_shared<HouseAppOpenAd>(weak), "");
        else
            done(nullptr, "No fill");
    });
}

}  // namespace engine
