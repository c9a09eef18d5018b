/*
 * Connects AdsController to the ad network held in Services. Requests go directly to the network;
 * its events return through Bridge, which posts them to the inbox so the handlers run on the main
 * thread. One rewarded request at most is held in pending_, and Resolve alone answers it: true on
 * a reward, false after a failed show, a close with no reward in time, or a newer request. Failed
 * loads are handed to owner_ to be tried again later, and the first rewarded or interstitial load
 * result marks first loading as done.
 */
#include "services/ironsource_ads_controller.h"

#include <algorithm>
#include <cmath>

#include "core/ez.h"
#include "services/ads_controller.h"
#include "services/config_sdk.h"
#include "services/firebase_manager.h"
#include "services/service_inbox.h"
#include "services/services.h"

namespace Brasswick {

// Carries each SDK event to the main thread; a controller gone by then receives nothing.
class IronsourceAdsController::Bridge final : public engine::AdNetworkListener,
                                             public std::enable_shared_from_this<IronsourceAdsController::Bridge> {
public:
    // Made on the main thread, which is where the inbox is taken.
    explicit Bridge(IronsourceAdsController* target) : target_(target), inbox_(ServiceInbox::Running()) {}
    void Detach() { target_ = nullptr; }  // main thread

    void OnInitCompleted() override { Post([](IronsourceAdsController& c) { c.OnInitCompleted(); }); }
    void OnRewardedAvailabilityChanged(bool a) override { Post([a](IronsourceAdsController& c) { c.OnRewardedAvailabilityChanged(a); }); }
    // The reason is captured by value, since the reference may no longer be valid when the inbox
    // runs the event.
    void OnRewardedLoadFailed(const std::string& r) override { Post([r](IronsourceAdsController& c) { c.OnRewardedLoadFailed(r); }); }
    void OnRewardedShowFailed(const std::string& r) override { Post([r](IronsourceAdsController& c) { c.OnRewardedShowFailed(r); }); }
    void OnRewarded(const std::string&) override { Post([](IronsourceAdsController& c) { c.OnRewarded(); }); }
    void OnRewardedClosed() override { Post([](IronsourceAdsController& c) { c.OnRewardedClosed(); }); }
    void OnInterstitialReady() override { Post([](IronsourceAdsController& c) { c.OnInterstitialReady(); }); }
    void OnInterstitialLoadFailed(const std::string& r) override { Post([r](IronsourceAdsController& c) { c.OnInterstitialLoadFailed(r); }); }
    void OnInterstitialShowFailed(const std::string& r) override { Post([r](IronsourceAdsController& c) { c.OnInterstitialShowFailed(r); }); }
    void OnInterstitialClosed() override { Post([](IronsourceAdsController& c) { c.OnInterstitialClosed(); }); }
    void OnBannerLoaded() override { Post([](IronsourceAdsController& c) { c.OnBannerLoaded(); }); }
    void OnBannerLoadFailed(const std::string& r) override { Post([r](IronsourceAdsController& c) { c.OnBannerLoadFailed(r); }); }
    void OnImpression(const engine::AdImpression& i) override { Post([i](IronsourceAdsController& c) { c.OnImpression(i); }); }

private:
    template <class F>
    void Post(F event) {
        // The posted event shares ownership of the bridge, so the bridge lives until the event has
        // run. The target is tested inside the posted lambda because the controller may be
        // destroyed between posting and running.
        std::shared_ptr<Bridge> self = shared_from_this();
        inbox_->Post([self, event] {
            if (self->target_) event(*self->target_);
        });
    }
    IronsourceAdsController* target_;  // read and cleared on the main thread only
    std::shared_ptr<ServiceInbox> inbox_;
};

namespace {
// Looked up on each use and null when no network is installed, so callers test it first.
engine::AdNetwork* Network() { return Services::Current().ads.get(); }
}  // namespace

IronsourceAdsController::IronsourceAdsController(AdsController& owner)
    : owner_(owner), bridge_(std::make_shared<Bridge>(this)) {}

// Events still queued keep the bridge alive beyond this object; without clearing the target they
// would call a destroyed controller.
IronsourceAdsController::~IronsourceAdsController() { bridge_->Detach(); }

// Attempts are clamped to 0..6 before the power is taken: 1 gives 2 s, 3 gives 8 s, and 6 or more
// gives 64 s.
double IronsourceAdsController::RetryDelay(int attempts) { return std::pow(2.0, std::min(6, std::max(0, attempts))); }

void IronsourceAdsController::Setup(bool consent) {
    engine::AdNetwork* net = Network();
    if (!net) {
        Ez::LogError("IronsourceAdsController: no ad network installed; ads stay off");
        return;
    }
    net->Init(SdkKey, bridge_);
    net->SetConsent(consent);
}

void IronsourceAdsController::OnInitCompleted() {
    Ez::Log("IronSource: integration validated");
    owner_.EndInitAds();
}

// ---- rewarded ----

void IronsourceAdsController::Resolve(bool rewarded) {
    if (!pending_) return;
    PendingReward p = std::move(*pending_);
    // The request is moved out and cleared before the callback runs. The callback can then ask for
    // another video without that new request being wiped, and a repeated event finds nothing left
    // to answer.
    pending_.reset();
    owner_.CancelAfter("late_reward");
    // An empty handle alone could mean either that no owner was given or that the owner is gone.
    // hasOwner tells them apart, so a request made without an owner still gets its answer.
    if (p.hasOwner && !p.owner) {
        Ez::Log("rewarded video answer for \"" + p.where + "\" dropped: its screen is gone");
        return;
    }
    if (p.onCompleted) p.onCompleted(rewarded);
}

void IronsourceAdsController::ShowRewardedVideo(std::function<void(bool)> onCompleted, const std::string& where,
                                                engine::Object* owner) {
    strWhere = where.empty() ? "unknown" : where;
    // One answer per request: a request still waiting when another comes gets its false now.
    if (pending_) Resolve(false);
    engine::AdNetwork* net = Network();
    // With no video ready the request never becomes pending: it is answered false on the spot,
    // unless its owner is already dead.
    if (!net || !net->IsRewardedReady()) {
        if (owner && !owner->alive()) return;
        if (onCompleted) onCompleted(false);
        return;
    }
    PendingReward p;
    p.onCompleted = std::move(onCompleted);
    p.owner = engine::Handle<engine::Object>(owner);
    p.hasOwner = owner != nullptr;
    p.where = strWhere;
    p.serial = ++serial_;
    // Stored before ShowRewarded is called, so an outcome event finds the request however soon it
    // arrives.
    pending_ = std::move(p);
    ConfigSDK::instance().showInterOnPause = false;
    net->ShowRewarded(strWhere);
    FirebaseManager::instance().LogShowReward(strWhere, ConfigSDK::instance().currLevel);
}

bool IronsourceAdsController::IsRewardedVideoAvailable() const {
    engine::AdNetwork* net = Network();
    return net && net->IsRewardedReady();
}

void IronsourceAdsController::LoadRewardedAd() {
    if (engine::AdNetwork* net = Network()) net->LoadRewarded();
}

void IronsourceAdsController::OnRewarded() {
    if (!pending_) return;
    // Copied first because Resolve clears pending_, and its callback may already have put a new
    // request there.
    const std::string where = pending_->where;
    Resolve(true);
    FirebaseManager::instance().LogRewarded(where, ConfigSDK::instance().currLevel);
}

// Asks for the next video and reports the close in every case. If the reward came first, pending_
// is normally empty and that is all; otherwise a timer of kLateRewardSeconds starts. A reward
// within that time resolves true and cancels the timer, else the request gets false.
void IronsourceAdsController::OnRewardedClosed() {
    LoadRewardedAd();
    owner_.CloseVideoRewarded();
    // The closed flag keeps a repeated close event from starting the wait again.
    if (!pending_ || pending_->closed) return;
    // Some networks report the close before the reward: wait a moment for it before saying no.
    pending_->closed = true;
    const unsigned serial = pending_->serial;
    owner_.After("late_reward", kLateRewardSeconds, [this, serial] {
        // The serial ties the timer to its own request: if number 4 closed and number 5 has
        // replaced it, a timer carrying 4 must not refuse 5.
        if (pending_ && pending_->serial == serial) Resolve(false);
    });
}

void IronsourceAdsController::OnRewardedShowFailed(const std::string& reason) {
    Ez::Log("rewarded video failed to show: " + reason);
    if (!IsRewardedVideoAvailable()) LoadRewardedAd();
    // The video never played: the caller must still hear its one answer.
    Resolve(false);
}

void IronsourceAdsController::OnRewardedLoadFailed(const std::string& reason) {
    FirstLoadFinished();
    // Raised before the delay is computed, so failures in a row wait 2, 4, 8 seconds and so on up
    // to 64.
    ++rewardedRetryAttempt;
    const double delay = RetryDelay(rewardedRetryAttempt);
    Ez::Log("rewarded video load failed (" + reason + "); again in " + std::to_string(static_cast<int>(delay)) + " s");
    owner_.ReloadVideoReward(static_cast<float>(delay));
}

void IronsourceAdsController::OnRewardedAvailabilityChanged(bool available) {
    // Losing availability changes nothing here; only a video becoming available resets the retry
    // count.
    if (!available) return;
    FirstLoadFinished();
    rewardedRetryAttempt = 0;
}

// ---- interstitial ----

bool IronsourceAdsController::IsInterstitialReady() const {
    engine::AdNetwork* net = Network();
    return net && net->IsInterstitialReady();
}

void IronsourceAdsController::ShowInterstitial(const std::string& where) {
    if (engine::AdNetwork* net = Network()) net->ShowInterstitial(where);
}

void IronsourceAdsController::LoadInterstitial() {
    if (engine::AdNetwork* net = Network()) net->LoadInterstitial();
}

void IronsourceAdsController::OnInterstitialReady() {
    FirstLoadFinished();
    // The next failed load starts again from the 2 second delay.
    interstitialRetryAttempt = 0;
}

void IronsourceAdsController::OnInterstitialLoadFailed(const std::string& reason) {
    FirstLoadFinished();
    ++interstitialRetryAttempt;
    const double delay = RetryDelay(interstitialRetryAttempt);
    Ez::Log("interstitial load failed (" + reason + "); again in " + std::to_string(static_cast<int>(delay)) + " s");
    owner_.ReloadInter(static_cast<float>(delay));
}

void IronsourceAdsController::OnInterstitialShowFailed(const std::string& reason) {
    Ez::Log("interstitial failed to show: " + reason);
    // Reloads at once and leaves the retry count alone, as that counts failed loads, not failed
    // shows.
    LoadInterstitial();
}

void IronsourceAdsController::OnInterstitialClosed() {
    // The next ad is requested before owner_ is told of the close.
    LoadInterstitial();
    owner_.CloseInterShow();
}

// ---- banner ----

void IronsourceAdsController::LoadBanner() {
    if (engine::AdNetwork* net = Network()) net->LoadBanner();
}
void IronsourceAdsController::DisplayBanner() {
    if (engine::AdNetwork* net = Network()) net->DisplayBanner();
}
void IronsourceAdsController::HideBanner() {
    if (engine::AdNetwork* net = Network()) net->HideBanner();
}

void IronsourceAdsController::OnBannerLoaded() {
    bannerAdsAvailable = true;
    // A reload may still be scheduled from an earlier failure; it is cancelled now that a banner
    // has arrived.
    owner_.CancelDelayLoadAgainBanner();
    owner_.ShowBannerAd();
}

void IronsourceAdsController::OnBannerLoadFailed(const std::string& reason) {
    Ez::Log("banner load failed: " + reason);
    bannerAdsAvailable = false;
    // Banner retries are left to owner_, with no attempt count or growing delay here.
    owner_.DelayLoadAgainBanner();
}

void IronsourceAdsController::OnImpression(const engine::AdImpression& impression) {
    FirebaseManager::instance().LogImpression(impression);
}

// Success and failure both count as finished, so a failed first load also sets
// FIRST_LOAD_ADS_DONE. Banner results do not come through here, and isFirstLoad makes later calls
// do nothing.
void IronsourceAdsController::FirstLoadFinished() {
    if (!isFirstLoad) return;
    isFirstLoad = false;
    ConfigSDK::instance().FIRST_LOAD_ADS_DONE = true;
}

}  // namespace Brasswick
