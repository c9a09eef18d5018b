#pragma once
// Our own ad network: it serves house ads (promotional cards of the game's modes) through an
// AdPresenter, with load latency, fill, failures and event order read from a settings file, and
// reports its events from a worker thread like a real SDK.
#include <memory>
#include <string>

#include "engine/platform/ad_network.h"
#include "engine/platform/ad_presenter.h"

namespace engine {

struct AdFillSettings {
    double rewarded = 1, interstitial = 1, banner = 1, appOpen = 1;  // chance a load fills, 0..1
};

// The settings file (ad_network.json in the data directory), every field optional:
//   {"loadLatencySeconds": 0.3,
//    "fill": {"rewarded": 1, "interstitial": 1, "banner": 1, "appOpen": 1},
//    "failFirstLoads": {"rewarded": 0, "interstitial": 0, "banner": 0, "appOpen": 0},
//    "rewardBeforeClose": true, "watchSeconds": 5,
//    "headlessWatchToEnd": true, "headlessShowSeconds": 0.2,
//    "revenue": 0.002, "country": "ZZ", "seed": 1}
struct HouseAdSettings {
    double loadLatencySeconds = 0.3;
    AdFillSettings fill;
    // The first N loads of each format fail, then fill applies.
    int failFirstRewarded = 0, failFirstInterstitial = 0, failFirstBanner = 0, failFirstAppOpen = 0;
    bool rewardBeforeClose = true;  // order of the reward and close events
    float watchSeconds = 5;         // length of a house ad
    bool headlessWatchToEnd = true; // headless: ads are watched to the end, or closed early
    double headlessShowSeconds = 0.2;
    double revenue = 0.002;
    std::string country = "ZZ";
    unsigned seed = 1;

    // Missing file: defaults. Unreadable or wrong fields: defaults with a log line each.
    static HouseAdSettings Load(const std::string& path);
};

class HouseAdNetwork final : public AdNetwork, public AppOpenAdNetwork {
public:
    explicit HouseAdNetwork(HouseAdSettings settings);
    ~HouseAdNetwork() override;

    // Main thread. Null: headless.
    void SetPresenter(std::weak_ptr<AdPresenter> presenter);

    // Headless: load and show delays count game seconds from `now` on, not wall seconds, and the
    // main thread moves that clock once a frame; AdvanceGameTime returns once what fell due ran.
    void FollowGameTime(double now);
    void AdvanceGameTime(double now);

    void Init(const std::string& appKey, std::shared_ptr<AdNetworkListener> listener) override;
    void SetConsent(bool consent) override;
    bool consent() const override;
    void LoadRewarded() override;
    bool IsRewardedReady() const override;
    void ShowRewarded(const std::string& placement) override;
    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placement) override;
    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;

    void Initialize(InitDone done) override;
    void LoadAppOpen(const std::string& adUnit, LoadDone done) override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
