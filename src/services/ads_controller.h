#pragma once
// The ad facade every screen calls: rewarded videos, interstitials with their pacing, the banner
// and app-open ads. One per game, kept across scene loads. Pacing runs on the monotonic clock,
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
#include "services/ad_pacing.h"

namespace Brasswick {

class IronsourceAdsController;

class AdsController : public engine::Component {
public:
    static constexpr double kFirstLoadFallbackSeconds = 7.0;

    static AdsController* instance();

    // The running game's pacing values.
    static AdPacing& pacing();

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

    // The IronSource mediation controller.
    IronsourceAdsController& admob() { return *ironSource_; }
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

private:
    engine::Routine Delayed(std::string name, double seconds, std::function<void()> work);
    engine::Routine FirstLoadFallback();
    engine::Routine ShowNotificationSoon();
    void AskConsent();

    std::unique_ptr<IronsourceAdsController> ironSource_;
    std::map<std::string, engine::RoutineId> delayed_;
    bool enabledOnce_ = false;
    bool started_ = false;
    bool firstLoadsStarted_ = false;
    bool duplicate_ = false;
    bool consentUnasked_ = false;  // the consent question could not be put
};

}  // namespace Brasswick
