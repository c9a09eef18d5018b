/*
 * Runs the game's ads from one component that survives scene changes. Start-up goes from Awake
 * through the consent question to InitStart, which sets up the networks and schedules the first
 * loads. Interstitial, rewarded and banner work is handed to the IronsourceAdsController it owns,
 * app-open ads to AppOpenAdManager. Interstitial pacing rests on a single time,
 * m_TimeShowInterstitial, which the closing of an interstitial, rewarded or app-open ad can push
 * forward. Retries run as named timers, so a new wait replaces the pending one of that name.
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

namespace Brasswick {

int AdsController::VALUE_SHOW_INTER_PAUSE_GAME = 1;
int AdsController::VALUE_CONFIG_LEVEL_SHOW_RATE = 2;
int AdsController::VALUE_CONFIG_INTER_LEVEL_SHOW = 0;
double AdsController::TIME_SHOWREWARD_NOT_SHOWINTERTITIAL = 10.0;
double AdsController::TIME_DELAY_INTER_BY_REWARD_VIDEO = 5.0;
bool AdsController::AOA_FIRST_OPEN_ACTIVE = true;
bool AdsController::AOA_RESUME_ACTIVE = true;
double AdsController::TIME_AOA_SHOWINTERTITIAL = 1.0;
long long AdsController::timeLastShowReward = 0;
bool AdsController::SCREEN_SHOW_BANNER = true;
bool AdsController::isUseInter = true;
double AdsController::m_TimeShowInterstitial = 0;

namespace {
engine::Handle<AdsController> gInstance;
double Now() { return engine::Clock::MonotonicSeconds(); }
}  // namespace

AdsController* AdsController::instance() { return gInstance.Get(); }

AdsController::AdsController() : admob_(std::make_unique<IronsourceAdsController>(*this)) {}
// Defined here because the header only forward-declares IronsourceAdsController, and the
// unique_ptr needs the complete type to delete it.
AdsController::~AdsController() = default;

void AdsController::ResetStatics() {
    VALUE_SHOW_INTER_PAUSE_GAME = 1;
    VALUE_CONFIG_LEVEL_SHOW_RATE = 2;
    VALUE_CONFIG_INTER_LEVEL_SHOW = 0;
    TIME_SHOWREWARD_NOT_SHOWINTERTITIAL = 10.0;
    TIME_DELAY_INTER_BY_REWARD_VIDEO = 5.0;
    AOA_FIRST_OPEN_ACTIVE = true;
    AOA_RESUME_ACTIVE = true;
    TIME_AOA_SHOWINTERTITIAL = 1.0;
    timeLastShowReward = 0;
    SCREEN_SHOW_BANNER = true;
    isUseInter = true;
    m_TimeShowInterstitial = Now();
}

// ---- start-up ----

void AdsController::Awake() {
    if (AdsController* first = instance(); first && first != this) {
        // One ad facade per process: the SDKs are set up once.
        duplicate_ = true;
        // OnEnable and InitStart test duplicate_, so a copy that is still enabled after this call
        // neither asks for consent nor starts ads.
        engine::Destroy(gameObject());
        return;
    }
    gInstance = this;
    m_TimeShowInterstitial = Now();
    // The whole hierarchy has to be kept, so the climb ends at the root object rather than at this
    // one.
    engine::Transform* top = &gameObject()->transform();
    while (top->parent()) top = top->parent();
    engine::SceneManager::DontDestroyOnLoad(top->gameObject());
    engine::Device::SetTargetFrameRate(60);
    AppOpenAdManager& aoa = AppOpenAdManager::instance();
    // The ad units are copied before InitStart can run, since Setup leads to the first app-open
    // request, which reads them.
    aoa.adUnitTier1 = aoaTier1;
    aoa.adUnitTier2 = aoaTier2;
    aoa.adUnitTier3 = aoaTier3;
    admob_->SdkKey = SdkKey;
}

void AdsController::OnEnable() {
    // Disabling and enabling the object again must not put the consent question a second time.
    if (duplicate_ || enabledOnce_) return;
    enabledOnce_ = true;
    if (popupGDPR && engine::Preferences::Current().GetInt("showGDPR", 0) != 1)
        AskConsent();
    else
        InitStart();
}

void AdsController::AskConsent() {
    // The popup may answer after this component is gone, so the callback holds a handle and does
    // nothing once it is empty.
    engine::Handle<AdsController> self(this);
    if (PopupGDPR::Show([self] {
            if (AdsController* c = self.Get()) c->InitStart();
        }))
        return;
    // Without the popup nobody was asked: ads run without consent, and the question stays open
    // for the next start.
    Ez::LogError("AdsController: the consent popup cannot be shown; ads start without consent");
    // Set before InitStart because Setup reads it: the stored consent defaults to 1, so without
    // this flag an unasked player would count as having agreed.
    consentUnasked_ = true;
    InitStart();
}

void AdsController::InitStart() {
    if (started_ || duplicate_) return;
    started_ = true;
    if (engine::GameObject* splash = SplashObj.Get()) splash->SetActive(true);
    Setup();
    m_TimeShowInterstitial = Now();
    StartRoutine(FirstLoadFallback());
    StartRoutine(ShowNotificationSoon());
}

void AdsController::Setup() {
    if (auto* net = Services::Current().appOpen.get()) {
        // The network's answer goes through the inbox, so LoadAd runs when the inbox is drained
        // and not inside the network's callback. The controller is looked up again there because
        // it may have been destroyed meanwhile.
        net->Initialize([] {
            ServiceInbox::Post([] {
                if (instance()) AppOpenAdManager::instance().LoadAd();
            });
        });
    } else {
        Ez::LogError("AdsController: no app-open ad network installed");
    }
    const bool consent = !consentUnasked_ && engine::Preferences::Current().GetInt("IronSource_Consent", 1) == 1;
    admob_->Setup(consent);
}

// The first interstitial and rewarded loads normally follow the first app-open ad that loads. If
// none has arrived after 7 seconds, this starts them anyway; whichever comes second finds
// firstLoadsStarted_ set and does nothing.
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
    ServiceInbox::Drain();
}

void AdsController::OnApplicationPause(bool paused) {
    if (!paused && started_) AppOpenAdManager::instance().ShowAdIfAvailable();
}

void AdsController::OnDestroy() {
    if (gInstance.Get() == this) gInstance = nullptr;
}

// ---- delayed work ----

engine::Routine AdsController::Delayed(std::string name, double seconds, std::function<void()> work) {
    co_await engine::WaitRealtime{static_cast<float>(seconds)};
    // Erased before the work runs, so that work may call After with the same name. Otherwise
    // CancelAfter would find this entry and stop the very routine that is running.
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
    // The id is copied out first, since erasing the entry invalidates the iterator.
    const engine::RoutineId id = it->second;
    delayed_.erase(it);
    StopRoutine(id);
}

bool AdsController::IsPending(const std::string& name) const { return delayed_.count(name) != 0; }

// ---- rewarded ----

void AdsController::ShowRewardedVideo(std::function<void(bool)> pOnCompleted, std::function<void()>, const std::string& pWhere,
                                      engine::Object* owner) {
    admob_->ShowRewardedVideo(std::move(pOnCompleted), pWhere, owner);
}

bool AdsController::IsRewardedVideoAvailable(const std::string&) const { return admob_->IsRewardedVideoAvailable(); }
void AdsController::LoadRewardedAd() { admob_->LoadRewardedAd(); }
// Repeated calls restart the wait and end in one load: asked at 0 s and again at 3 s with a time
// of 10, it loads once, at about 13 s.
void AdsController::ReloadVideoReward(float time) {
    After("reload_reward", time, [this] { LoadRewardedAd(); });
}

// ---- interstitial ----

bool AdsController::IsInterCheckTimeShow() const { return Now() > m_TimeShowInterstitial; }
// Tells whether the pacing and the level allow an interstitial, not whether one is loaded;
// IsInterAdAvailableNotTime answers only the latter. ShowInterAd needs both.
bool AdsController::IsInterAdAvailable(const std::string&) const { return ConfigSDK::currLevel >= 0 && IsInterCheckTimeShow(); }
bool AdsController::IsInterAdAvailableNotTime(const std::string&) const { return admob_->IsInterstitialReady(); }

// A refused request returns without calling pOnCompleted, so a caller must not wait for it to
// continue. When the ad is shown, the callback runs straight after the show call and does not wait
// for the ad to close.
void AdsController::ShowInterAd(std::function<void(bool)> pOnCompleted, const std::string& pWhere, bool isPopupBack) {
    if (isPopupBack && !ConfigSDK::ENABLE_INTER_BACK_POPUP) return;
    if (!IsInterAdAvailable(pWhere)) return;
    if (!admob_->IsInterstitialReady()) return;
    const std::string where = pWhere.empty() ? "unknown" : pWhere;
    ConfigSDK::showInterOnPause = false;
    admob_->ShowInterstitial(where);
    if (pOnCompleted) pOnCompleted(true);
    // Blocks the next one from the moment of showing: shown at 100 s with the default 10, nothing
    // more until after 110 s. CloseInterShow then counts afresh from the close, so closing at 130
    // s moves the limit to 140 s.
    m_TimeShowInterstitial = Now() + TIME_SHOWREWARD_NOT_SHOWINTERTITIAL;
    FirebaseManager::instance().LogShowInter(where, ConfigSDK::currLevel);
}

void AdsController::LoadInterstitial() { admob_->LoadInterstitial(); }
void AdsController::ReloadInter(float time) {
    After("reload_inter", time, [this] { LoadInterstitial(); });
}

void AdsController::CloseInterShow() { m_TimeShowInterstitial = Now() + TIME_SHOWREWARD_NOT_SHOWINTERTITIAL; }
// Takes the later of the two limits so that a short delay never shortens a longer one. With a
// limit of 110 s, a video closed at 103 s would give 108 s, and 110 s stays.
void AdsController::CloseVideoRewarded() {
    m_TimeShowInterstitial = std::max(m_TimeShowInterstitial, Now() + TIME_DELAY_INTER_BY_REWARD_VIDEO);
}
void AdsController::CloseAOAShow() { m_TimeShowInterstitial = std::max(m_TimeShowInterstitial, Now() + TIME_AOA_SHOWINTERTITIAL); }

// ---- banner ----

void AdsController::LoadBannerAds() {
    if (SCREEN_SHOW_BANNER) admob_->LoadBanner();
}

void AdsController::ShowBannerAd() {
    // With no banner loaded yet, this only schedules a load; it does not remember that a banner
    // was to be shown.
    if (!admob_->bannerAdsAvailable) {
        DelayLoadAgainBanner();
        return;
    }
    if (SCREEN_SHOW_BANNER)
        admob_->DisplayBanner();
    else
        admob_->HideBanner();
}

void AdsController::HideBannerAd() { admob_->HideBanner(); }

// A banner that has arrived in the meantime needs no retry. While SCREEN_SHOW_BANNER is off, the
// retry fires but LoadBannerAds requests nothing.
void AdsController::DelayLoadAgainBanner() {
    if (admob_->bannerAdsAvailable) return;
    After("reload_banner", IronsourceAdsController::kBannerRetrySeconds, [this] { LoadBannerAds(); });
}

void AdsController::CancelDelayLoadAgainBanner() { CancelAfter("reload_banner"); }

}  // namespace Brasswick
