#pragma once
// App-open ads: a three-tier waterfall of ad units, shown at first open and whenever the game comes
// back to the foreground. An ad expires four hours after it loaded, on the monotonic clock.
#include <memory>
#include <string>

#include "engine/platform/ad_network.h"

namespace Brasswick {

class AppOpenAdManager {
public:
    static constexpr double kExpirySeconds = 4 * 3600.0;

    // The running game's.
    static AppOpenAdManager& instance();

    bool ConfigOpenApp = true;
    bool ConfigResumeApp = true;  // not consulted
    bool ResumeFromAds = false;   // not consulted

    // Build settings: one ad unit per tier.
    std::string adUnitTier1 = "house/app_open/tier1";
    std::string adUnitTier2 = "house/app_open/tier2";
    std::string adUnitTier3 = "house/app_open/tier3";

    std::shared_ptr<engine::AppOpenAd> ad;
    double loadTime = 0;  // monotonic seconds
    bool isShowingAd = false;
    bool showFirstOpen = false;
    int tierIndex = 0;

    bool IsAdAvailable() const;
    void LoadAd();
    void ShowAdIfAvailable();
    bool isLoading() const { return loading_; }
    // The ad unit a request at this tier index asks for.
    const std::string& AdUnitFor(int tier) const;

    // Drops the ad and any answer still on its way (the services are stopping).
    void Reset();

    class Events;

private:
    void LoadAOA();
    void OnLoaded(std::shared_ptr<engine::AppOpenAd> loaded, const std::string& reason, unsigned generation);
    void DestroyAd();
    bool loading_ = false;
    bool presenting_ = false;
    unsigned generation_ = 0;  // bumped by Reset: answers of an older life are ignored
};

}  // namespace Brasswick
