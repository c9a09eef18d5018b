#pragma once
// The ad services the game talks to: a mediation network (rewarded videos, interstitials, a bottom
// banner, impression data, consent) and an app-open ad network. A real SDK can fill these; our own
// house-ad network does until then. Events may arrive on any thread, as a real SDK's do.
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AdImpression {
    std::string adNetwork;     // "" when the network does not say
    std::string adUnit;        // "rewarded_video", "interstitial", "banner", "app_open"
    double revenue = 0;        // in USD
    std::string placement;
    std::string country;
    std::string instanceName;
};

// Mediation events. Called from the network's own thread.
class AdNetworkListener {
public:
    virtual ~AdNetworkListener() = default;
    virtual void OnInitCompleted() {}
    virtual void OnRewardedAvailabilityChanged(bool /*available*/) {}
    virtual void OnRewardedLoadFailed(const std::string& /*reason*/) {}
    virtual void OnRewardedShowFailed(const std::string& /*reason*/) {}
    virtual void OnRewarded(const std::string& /*placement*/) {}
    virtual void OnRewardedClosed() {}
    virtual void OnInterstitialReady() {}
    virtual void OnInterstitialLoadFailed(const std::string& /*reason*/) {}
    virtual void OnInterstitialShowFailed(const std::string& /*reason*/) {}
    virtual void OnInterstitialClosed() {}
    virtual void OnBannerLoaded() {}
    virtual void OnBannerLoadFailed(const std::string& /*reason*/) {}
    virtual void OnImpression(const AdImpression& /*impression*/) {}
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // The listener is kept until the network goes; events after Init go to it.
    virtual void Init(const std::string& appKey, std::shared_ptr<AdNetworkListener> listener) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual bool consent() const = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;

    // An adaptive banner at the bottom of the screen.
    virtual void LoadBanner() = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

// Full-screen events of one app-open ad. Called from the network's own thread.
class FullScreenAdListener {
public:
    virtual ~FullScreenAdListener() = default;
    virtual void OnPresented() {}
    virtual void OnDismissed() {}
    virtual void OnFailedToPresent(const std::string& /*reason*/) {}
    virtual void OnImpression() {}
    virtual void OnPaid(const std::string& /*currency*/, double /*value*/) {}
};

class AppOpenAd {
public:
    virtual ~AppOpenAd() = default;
    virtual void Show(std::shared_ptr<FullScreenAdListener> listener) = 0;
    virtual void Destroy() = 0;
};

class AppOpenAdNetwork {
public:
    virtual ~AppOpenAdNetwork() = default;
    using InitDone = std::function<void()>;
    // ad is null on failure, with the reason.
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& reason)>;
    virtual void Initialize(InitDone done) = 0;
    // A portrait app-open ad of that ad unit.
    virtual void LoadAppOpen(const std::string& adUnit, LoadDone done) = 0;
};

}  // namespace engine
