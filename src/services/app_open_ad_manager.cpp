/*
 * Loads, shows and replaces the app-open ad. LoadAd starts a walk through the ad unit tiers,
 * OnLoaded either moves to the next tier or stores the ad, and ShowAdIfAvailable presents it with
 * an Events listener attached. Load answers and listener events go through the service inbox and
 * carry the generation they were made under, so Reset can invalidate whatever is still on its way.
 * Two flags guard the flow, one for a running load and one for a running presentation.
 */
#include "services/app_open_ad_manager.h"

#include "core/ez.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "services/ads_controller.h"
#include "services/service_inbox.h"
#include "services/services.h"

namespace Brasswick {


// Full-screen events of the ad being shown, carried to the main thread.
class AppOpenAdManager::Events final : public engine::FullScreenAdListener {
public:
    // Made on the main thread, which is where the inbox is taken.
    explicit Events(unsigned generation) : generation_(generation), inbox_(ServiceInbox::Running()) {}
    void OnPresented() override {
        Post([](AppOpenAdManager& m) {
            Ez::Log("Displayed app open ad");
            m.isShowingAd = true;
        });
    }
    void OnDismissed() override {
        Post([](AppOpenAdManager& m) {
            Ez::Log("Closed app open ad");
            // A shown ad is spent, so it is dropped and a replacement requested at once. Both
            // flags have to clear, or ShowAdIfAvailable would refuse every later showing.
            m.DestroyAd();
            m.isShowingAd = false;
            m.presenting_ = false;
            m.LoadAd();
            if (AdsController* c = AdsController::instance()) c->CloseAOAShow();
        });
    }
    void OnFailedToPresent(const std::string& reason) override {
        Post([reason](AppOpenAdManager& m) {
            Ez::Log("Failed to present the ad (reason: " + reason + ")");
            m.DestroyAd();
            m.isShowingAd = false;
            m.presenting_ = false;
            m.LoadAd();
        });
    }
    void OnImpression() override {
        Post([](AppOpenAdManager&) { Ez::Log("Recorded ad impression"); });
    }
    void OnPaid(const std::string& currency, double value) override {
        Post([currency, value](AppOpenAdManager&) {
            Ez::Log("Received paid event. (currency: " + currency + ", value: " + std::to_string(value) + ")");
        });
    }

private:
    template <class F>
    void Post(F event) {
        const unsigned generation = generation_;
        inbox_->Post([event, generation] {
            AppOpenAdManager& m = instance();
            // Compared on delivery rather than on posting, so an event queued before a Reset is
            // dropped after it.
            if (m.generation_ == generation) event(m);
        });
    }
    unsigned generation_;
    std::shared_ptr<ServiceInbox> inbox_;
};

AppOpenAdManager& AppOpenAdManager::instance() { return engine::EngineLocal<AppOpenAdManager>(); }

bool AppOpenAdManager::IsAdAvailable() const {
    // An ad loaded at 100 seconds is usable until just before 14500, as the lifetime is 14400
    // seconds.
    return ad != nullptr && engine::Clock::MonotonicSeconds() - loadTime < kExpirySeconds;
}

const std::string& AppOpenAdManager::AdUnitFor(int tier) const {
    if (tier == 2) return adUnitTier2;
    if (tier == 3) return adUnitTier3;
    // Values other than 2 and 3 fall back to the first unit, including the 0 that tierIndex holds
    // before the first load and after Reset.
    return adUnitTier1;
}

void AppOpenAdManager::LoadAd() {
    // One waterfall at a time: a second request while one walks its tiers would double it.
    if (loading_) return;
    LoadAOA();
}

void AppOpenAdManager::LoadAOA() {
    engine::AppOpenAdNetwork* net = Services::Current().appOpen.get();
    if (!net) {
        Ez::LogError("AppOpenAdManager: no app-open ad network installed");
        return;
    }
    loading_ = true;
    Ez::Log("Start request Open App Ads Tier " + std::to_string(tierIndex));
    const unsigned generation = generation_;
    net->LoadAppOpen(AdUnitFor(tierIndex), [generation, inbox = ServiceInbox::Running()](std::shared_ptr<engine::AppOpenAd> loaded,
                                                                                        const std::string& reason) {
        inbox->Post([loaded, reason, generation] { instance().OnLoaded(loaded, reason, generation); });
    });
}

void AppOpenAdManager::OnLoaded(std::shared_ptr<engine::AppOpenAd> loaded, const std::string& reason, unsigned generation) {
    // An answer from before a Reset must leave tierIndex and loading_ alone, as they may already
    // belong to a newer load.
    if (generation != generation_) return;
    if (!loaded) {
        Ez::Log("Failed to load the ad. (reason: " + reason + "), tier " + std::to_string(tierIndex));
        ++tierIndex;
        // loading_ stays true from tier to tier, so LoadAd cannot start a second walk. After tier
        // 3 fails the walk ends without a retry, and the next LoadAd begins at tier 1.
        if (tierIndex <= 3) {
            LoadAOA();
        } else {
            tierIndex = 1;
            loading_ = false;
        }
        return;
    }
    loading_ = false;
    DestroyAd();
    ad = std::move(loaded);
    tierIndex = 1;
    loadTime = engine::Clock::MonotonicSeconds();
    // Only the first ad loaded with both switches on is shown straight away; later ones wait for
    // ShowAdIfAvailable to be called again.
    if (!showFirstOpen && ConfigOpenApp && AdsController::pacing().AOA_FIRST_OPEN_ACTIVE) {
        ShowAdIfAvailable();
        showFirstOpen = true;
    }
    if (AdsController* c = AdsController::instance()) c->FirstLoadAdsMax();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!IsAdAvailable()) {
        LoadAd();
        return;
    }
    // Asked again before the ad reports itself presented: still the same showing.
    if (isShowingAd || presenting_) return;
    // Set before Show because isShowingAd turns true only once the presented event has been
    // delivered.
    presenting_ = true;
    ad->Show(std::make_shared<Events>(generation_));
}

void AppOpenAdManager::DestroyAd() {
    if (ad) ad->Destroy();
    ad.reset();
}

void AppOpenAdManager::Reset() {
    DestroyAd();
    loadTime = 0;
    isShowingAd = false;
    showFirstOpen = false;
    tierIndex = 0;
    loading_ = false;
    presenting_ = false;
    ++generation_;
}

}  // namespace Brasswick
