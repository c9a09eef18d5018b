#pragma once
// The ad facade every screen calls: rewarded videos, interstitials with their pacing, the banner
// and app-open ads. One per process, kept across scene loads. Pacing runs on the monotonic clock,
// so moving the device clock neither stops nor unlocks ads.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/core/routine.h"

namespace Brasswick {

class IronsourceAdsController;

class AdsController : public engine::Component {
public:
    static constexpr double kFirstLoadFallbackSeconds = 7.0;

    static AdsController* instance();

    static int VALUE_SHOW_INTER_PAUSE_GAME;
    static int VALUE_CONFIG_LEVEL_SHOW_RATE;
    static int VALUE_CONFIG_INTER_LEVEL_SHOW;
    static double TIME_SHOWREWARD_NOT_SHOWINTERTITIAL;
    static double TIME_DELAY_INTER_BY_REWARD_VIDEO;
    static bool AOA_FIRST_OPEN_ACTIVE;
    static bool AOA_RESUME_ACTIVE;
    static double TIME_AOA_SHOWINTERTITIAL;
    static long long timeLastShowReward;
    static bool SCREEN_SHOW_BANNER;
    static bool isUseInter;
    // No interstitial before this monotonic time (seconds).
    static double m_TimeShowInterstitial;

    // The consent popup is asked for before ads start, until it has been answered.
    bool popupGDPR = true;
    engine::Handle<engine::GameObject> SplashObj;
    engine::Handle<engine::GameObject> objNotification;
    std::string SdkKey = "b7e1a93c0";
    std::string aoaTier1 = "house/app_open/tier1", aoaTier2 = "house/app_open/tier2", aoaTier3 = "house/app_open/tier3";

    template <class F>
    void Fields(F& f) {
        f("popupGDPR", popupGDPR);
        f("SplashObj", SplashObj);
        f("objNotification", objNotification);
        f("SdkKey", SdkKey);
        f("aoaTier1", aoaTier1);
        f("aoaTier2", aoaTier2);
        f("aoaTier3", aoaTier3);
    }

    AdsController();
    ~AdsController() override;

    IronsourceAdsController& admob() { return *admob_; }
    bool isInit = false;
    bool adsStarted() const { return started_; }
    bool firstLoadsStarted() const { return firstLoadsStarted_; }

    // Rewarded videos. `onCompleted` is called exactly once: true grants, false grants nothing.
    // `owner`, when given, is the screen that asked; its answer is dropped once it is destroyed.
    void ShowRewardedVideo(std::function<void(bool)> pOnCompleted, std::function<void()> pOnClose, const std::string& pWhere,
                           engine::Object* owner = nullptr);
    bool IsRewardedVideoAvailable(const std::string& where) const;
    void LoadRewardedAd();
    void ReloadVideoReward(float time);

    // Interstitials: shown only when allowed; `pOnCompleted(true)` at once when shown.
    void ShowInterAd(std::function<void(bool)> pOnCompleted, const std::string& pWhere, bool isPopupBack);
    bool IsInterAdAvailable(const std::string& where) const;
    bool IsInterCheckTimeShow() const;
    bool IsInterAdAvailableNotTime(const std::string& where) const;
    void LoadInterstitial();
    void ReloadInter(float time);
    void CloseInterShow();
    void CloseVideoRewarded();
    void CloseAOAShow();

    void LoadBannerAds();
    void ShowBannerAd();
    void HideBannerAd();
    void DelayLoadAgainBanner();
    void CancelDelayLoadAgainBanner();
    void EndInitAds();
    void ShowMrecAd() {}
    void HideMrecAd() {}

    // Starts the ads (after the consent answer when one was needed).
    void InitStart();
    void Setup();
    // The first interstitial and rewarded loads, once per process.
    void FirstLoadAdsMax();

    // Work after `seconds` of real time, by name; the same name replaces a pending one.
    void After(const std::string& name, double seconds, std::function<void()> work);
    void CancelAfter(const std::string& name);
    bool IsPending(const std::string& name) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return kUpdate; }

    // The pacing values back to their initial ones (a fresh process).
    static void ResetStatics();

private:
    engine::Routine Delayed(std::string name, double seconds, std::function<void()> work);
    engine::Routine FirstLoadFallback();
    engine::Routine ShowNotificationSoon();
    void AskConsent();

    std::unique_ptr<IronsourceAdsController> admob_;
    std::map<std::string, engine::RoutineId> delayed_;
    bool enabledOnce_ = false;
    bool started_ = false;
    bool firstLoadsStarted_ = false;
    bool duplicate_ = false;
    bool consentUnasked_ = false;  // the consent question could not be put
};

}  // namespace Brasswick
