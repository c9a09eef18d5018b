#pragma once
// The mediation side of the ad facade: rewarded videos, interstitials, the banner and impression
// data. SDK events are carried to the main thread before they touch anything.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/platform/ad_network.h"

namespace Brasswick {

class AdsController;

class IronsourceAdsController {
public:
    // A close may be reported before the reward; the reward still counts within this time.
    static constexpr double kLateRewardSeconds = 1.0;
    static constexpr double kBannerRetrySeconds = 3.0;

    explicit IronsourceAdsController(AdsController& owner);
    ~IronsourceAdsController();
    IronsourceAdsController(const IronsourceAdsController&) = delete;
    IronsourceAdsController& operator=(const IronsourceAdsController&) = delete;

    std::string SdkKey = "b7e1a93c0";  // build setting: 9 lowercase hexadecimal digits
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    std::string strWhere = "unknown";
    bool bannerAdsAvailable = false;
    bool isFirstLoad = true;

    // Mediation setup: handlers, initialisation, consent.
    void Setup(bool consent);

    // `owner`, when given, is the screen that asked: once it is destroyed the answer is dropped.
    void ShowRewardedVideo(std::function<void(bool)> onCompleted, const std::string& where, engine::Object* owner);
    bool IsRewardedVideoAvailable() const;
    bool HasPendingReward() const { return pending_.has_value(); }
    void LoadRewardedAd();

    bool IsInterstitialReady() const;
    void ShowInterstitial(const std::string& where);
    void LoadInterstitial();

    void LoadBanner();
    void DisplayBanner();
    void HideBanner();

    // SDK events, on the main thread.
    void OnInitCompleted();
    void OnRewardedAvailabilityChanged(bool available);
    void OnRewardedLoadFailed(const std::string& reason);
    void OnRewardedShowFailed(const std::string& reason);
    void OnRewarded();
    void OnRewardedClosed();
    void OnInterstitialReady();
    void OnInterstitialLoadFailed(const std::string& reason);
    void OnInterstitialShowFailed(const std::string& reason);
    void OnInterstitialClosed();
    void OnBannerLoaded();
    void OnBannerLoadFailed(const std::string& reason);
    void OnImpression(const engine::AdImpression& impression);

    // 2^min(6, attempts) seconds.
    static double RetryDelay(int attempts);

    class Bridge;

private:
    struct PendingReward {
        std::function<void(bool)> onCompleted;
        engine::Handle<engine::Object> owner;
        bool hasOwner = false;
        std::string where;
        bool closed = false;
        unsigned serial = 0;
    };
    // Calls the pending callback once and forgets it (dropped when its screen is gone).
    void Resolve(bool rewarded);
    void FirstLoadFinished();

    AdsController& owner_;
    std::optional<PendingReward> pending_;
    unsigned serial_ = 0;
    std::shared_ptr<Bridge> bridge_;
};

}  // namespace Brasswick
