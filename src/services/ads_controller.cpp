/*
 * Runs the game's ad flow from start-up to pacing. Awake claims the engine-wide slot, OnEnable
 * either asks for consent or goes straight to InitStart, and InitStart sets up the networks and
 * starts a fallback timer for the first loads. Show and load calls are then forwarded to the
 * mediation controller, while the shared pacing values hold the earliest time for the next
 * interstitial, which the Close methods push forward. Retries run as named delayed routines, and
 * results posted to the service inbox are delivered when Update drains it.
 */
#include "services/ads_controller.h"

#include <algorithm>

#include "core/ez.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/prefs/preferences.h"
#include "services/app_open_ad_manager.h"
#include "services/config_sdk.h"
#include "services/firebase_manager.h"
#include "services/ironsource_ads_controller.h"
#include "services/popup_gdpr.h"
#include "services/service_inbox.h"
#include "services/services.h"
#include "engine/core/engine.h"

namespace Brasswick {


namespace {
// The running game's one AdsController, held by its engine.
struct RunningAdsController {
    engine::Handle<AdsController> handle;
};
engine::Handle<AdsController>& RunningInstance() { return engine::EngineLocal<RunningAdsController>().handle; }
double Now() { return engine::Clock::MonotonicSeconds(); }
}  // namespace

AdsController* AdsController::instance() { return RunningInstance().Get(); }
AdPacing& AdsController::pacing() { return engine::EngineLocal<AdPacing>(); }

AdsController::AdsController() : ironSource_(std::make_unique<IronsourceAdsController>(*this)) {}
AdsController::~AdsController() = default;

// ---- start-up ----

void AdsController::Awake() {
    if (AdsController* first = instance(); first && first != this) {
        // One ad facade per process: the SDKs are set up once.
        duplicate_ = true;
        engine::Destroy(gameObject());
        return;
    }
    RunningInstance() = this;
    pacing().m_TimeShowInterstitial = Now();
    // This component may sit on a child object, so the climb finds the root and the whole
    // hierarchy is kept across scene loads.
    engine::Transform* top = &gameObject()->transform();
    while (top->parent()) top = top->parent();
    engine::SceneManager::DontDestroyOnLoad(top->gameObject());
    engine::Device::SetTargetFrameRate(60);
    // The ad units are copied before any load can start, because the manager reads these fields at
    // the moment it sends a request.
    AppOpenAdManager& aoa = AppOpenAdManager::instance();
    aoa.adUnitTier1 = aoaTier1;
    aoa.adUnitTier2 = aoaTier2;
    aoa.adUnitTier3 = aoaTier3;
    ironSource_->SdkKey = SdkKey;
}

void AdsController::OnEnable() {
    // A duplicate marked in Awake may still get here, and enabling the object again must not
    // repeat the consent question or the start-up.
    if (duplicate_ || enabledOnce_) return;
    enabledOnce_ = true;
    // A missing showGDPR key reads as 0, so the question is put until a 1 has been stored.
    if (popupGDPR && engine::Preferences::Current().GetInt("showGDPR", 0) != 1)
        AskConsent();
    else
        InitStart();
}

void AdsController::AskConsent() {
    // The answer can arrive after this component is gone, so the callback holds a handle and
    // checks it instead of capturing this.
    engine::Handle<AdsController> self(this);
    if (PopupGDPR::Show([self] {
            if (AdsController* c = self.Get()) c->InitStart();
        }))
        return;
    // Without the popup nobody was asked: ads run without consent, and the question stays open
    // for the next start.
    Ez::LogError("AdsController: the consent popup cannot be shown; ads start without consent");
    // Must be set before InitStart, because Setup reads it there to decide what consent value the
    // mediation gets.
    consentUnasked_ = true;
    InitStart();
}

void AdsController::InitStart() {
    if (started_ || duplicate_) return;
    started_ = true;
    if (engine::GameObject* splash = SplashObj.Get()) splash->SetActive(true);
    Setup();
    pacing().m_TimeShowInterstitial = Now();
    // Backstop for the first loads: a loaded app-open ad normally triggers FirstLoadAdsMax, and
    // after 7 real seconds this routine does it if that has not happened. The flag in
    // FirstLoadAdsMax makes the later of the two calls do nothing.
    StartRoutine(FirstLoadFallback());
    StartRoutine(ShowNotificationSoon());
}

void AdsController::Setup() {
    if (auto* net = Services::Current().appOpen.get()) {
        // The inbox is taken now and captured, so the completion only posts to it. The load itself
        // runs when the inbox is drained, and is dropped if no controller is registered by then.
        net->Initialize([inbox = ServiceInbox::Running()] {
            inbox->Post([] {
                if (instance()) AppOpenAdManager::instance().LoadAd();
            });
        });
    } else {
        Ez::LogError("AdsController: no app-open ad network installed");
    }
    // A missing IronSource_Consent key reads as 1, which counts as consent, so consentUnasked_ has
    // to override it when the popup could not be shown.
    const bool consent = !consentUnasked_ && engine::Preferences::Current().GetInt("IronSource_Consent", 1) == 1;
    ironSource_->Setup(consent);
}

engine::Routine AdsController::FirstLoadFallback() {
    co_await engine::WaitRealtime{static_cast<float>(kFirstLoadFallbackSeconds)};
    FirstLoadAdsMax();
}

engine::Routine AdsController::ShowNotificationSoon() {
    co_await engine::WaitFrames{2};
    if (engine::GameObject* n = objNotification.Get()) n->SetActive(true);
}

void AdsController::FirstLoadAdsMax() {
    if (firstLoadsStarted_) return;
    firstLoadsStarted_ = true;
    LoadInterstitial();
    LoadRewardedAd();
}

void AdsController::EndInitAds() {
    isInit = true;
    LoadBannerAds();
}

void AdsController::Update() {
    // The frame queue is emptied at scene changes; what the services posted must still arrive.
    ServiceInbox::Running()->Drain();
}

void AdsController::OnApplicationPause(bool paused) {
    // Before InitStart has run, coming back to the foreground must not request or show an ad,
    // since consent may still be pending.
    if (!paused && started_) AppOpenAdManager::instance().ShowAdIfAvailable();
}

void AdsController::OnDestroy() {
    // Only the registered instance clears the slot; otherwise destroying a duplicate would
    // unregister the one that stays.
    if (RunningInstance().Get() == this) RunningInstance() = nullptr;
}

// ---- delayed work ----

engine::Routine AdsController::Delayed(std::string name, double seconds, std::function<void()> work) {
    co_await engine::WaitRealtime{static_cast<float>(seconds)};
    // The entry goes before the work runs, so the work may call After with the same name. Were it
    // still listed, CancelAfter would find this very routine and stop it while it is running.
    delayed_.erase(name);
    if (work) work();
}

void AdsController::After(const std::string& name, double seconds, std::function<void()> work) {
    CancelAfter(name);
    const engine::RoutineId id = StartRoutine(Delayed(name, seconds, std::move(work)));
    delayed_[name] = id;
}

void AdsController::CancelAfter(const std::string& name) {
    auto it = delayed_.find(name);
    if (it == delayed_.end()) return;
    const engine::RoutineId id = it->second;
    delayed_.erase(it);
    StopRoutine(id);
}

bool AdsController::IsPending(const std::string& name) const { return delayed_.count(name) != 0; }

// ---- rewarded ----

void AdsController::ShowRewardedVideo(std::function<void(bool)> pOnCompleted, std::function<void()>, const std::string& pWhere,
                                      engine::Object* owner) {
    ironSource_->ShowRewardedVideo(std::move(pOnCompleted), pWhere, owner);
}

bool AdsController::IsRewardedVideoAvailable(const std::string&) const { return ironSource_->IsRewardedVideoAvailable(); }
void AdsController::LoadRewardedAd() { ironSource_->LoadRewardedAd(); }
void AdsController::ReloadVideoReward(float time) {
    After("reload_reward", time, [this] { LoadRewardedAd(); });
}

// ---- interstitial ----

bool AdsController::IsInterCheckTimeShow() const { return Now() > pacing().m_TimeShowInterstitial; }
bool AdsController::IsInterAdAvailable(const std::string&) const { return ConfigSDK::instance().currLevel >= 0 && IsInterCheckTimeShow(); }
bool AdsController::IsInterAdAvailableNotTime(const std::string&) const { return ironSource_->IsInterstitialReady(); }

void AdsController::ShowInterAd(std::function<void(bool)> pOnCompleted, const std::string& pWhere, bool isPopupBack) {
    // Each of these three checks returns without calling pOnCompleted, so a caller must not rely
    // on the callback to continue its own flow. The checks are the back-popup switch, the level
    // and pacing time, and whether an ad is loaded.
    if (isPopupBack && !ConfigSDK::instance().ENABLE_INTER_BACK_POPUP) return;
    if (!IsInterAdAvailable(pWhere)) return;
    if (!ironSource_->IsInterstitialReady()) return;
    const std::string where = pWhere.empty() ? "unknown" : pWhere;
    ConfigSDK::instance().showInterOnPause = false;
    ironSource_->ShowInterstitial(where);
    if (pOnCompleted) pOnCompleted(true);
    // With the default gap of 10 seconds, an ad shown at 100 blocks the next until after 110.
    // CloseInterShow starts the gap again from the moment of closing.
    pacing().m_TimeShowInterstitial = Now() + pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL;
    FirebaseManager::instance().LogShowInter(where, ConfigSDK::instance().currLevel);
}

void AdsController::LoadInterstitial() { ironSource_->LoadInterstitial(); }
void AdsController::ReloadInter(float time) {
    After("reload_inter", time, [this] { LoadInterstitial(); });
}

void AdsController::CloseInterShow() { pacing().m_TimeShowInterstitial = Now() + pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL; }
void AdsController::CloseVideoRewarded() {
    // The later time wins, so a short delay cannot cut a longer one: with the gate at 110, a video
    // closed at 102 asks for 107 and the gate stays at 110. CloseAOAShow follows the same rule.
    pacing().m_TimeShowInterstitial = std::max(pacing().m_TimeShowInterstitial, Now() + pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO);
}
void AdsController::CloseAOAShow() { pacing().m_TimeShowInterstitial = std::max(pacing().m_TimeShowInterstitial, Now() + pacing().TIME_AOA_SHOWINTERTITIAL); }

// ---- banner ----

void AdsController::LoadBannerAds() {
    if (pacing().SCREEN_SHOW_BANNER) ironSource_->LoadBanner();
}

void AdsController::ShowBannerAd() {
    // With no banner loaded there is nothing to display, so this schedules another load and leaves
    // without showing anything.
    if (!ironSource_->bannerAdsAvailable) {
        DelayLoadAgainBanner();
        return;
    }
    if (pacing().SCREEN_SHOW_BANNER)
        ironSource_->DisplayBanner();
    else
        ironSource_->HideBanner();
}

void AdsController::HideBannerAd() { ironSource_->HideBanner(); }

void AdsController::DelayLoadAgainBanner() {
    if (ironSource_->bannerAdsAvailable) return;
    // The fixed name keeps a single retry pending: asking again replaces the earlier timer and
    // restarts its countdown.
    After("reload_banner", IronsourceAdsController::kBannerRetrySeconds, [this] { LoadBannerAds(); });
}

void AdsController::CancelDelayLoadAgainBanner() { CancelAfter("reload_banner"); }

}  // namespace Brasswick
