#include "services/start_services.h"

#include "core/ez.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/platform/house_ad_network.h"
#include "services/config_sdk.h"
#include "services/firebase_manager.h"
#include "services/house_ad_game_clock.h"
#include "services/first_ad_load.h"
#include "services/services.h"

namespace Brasswick {

namespace {
// Headless runs go as fast as the processor allows; ad pacing then follows the simulated time,
// so a run is the same whatever the machine.
class SimulatedMonotonicClock final : public engine::MonotonicClock {
public:
    double Seconds() const override { return engine::Time::unscaledTime(); }
};

// The loading screen leaves early once the ad layer's first loads have answered.
class FirstAdLoadFromConfig final : public FirstAdLoad {
public:
    bool Finished() const override { return ConfigSDK::instance().FIRST_LOAD_ADS_DONE; }
};
}  // namespace

void StartServices(const ServiceStartOptions& options) {
    if (options.headless) engine::Clock::SetMonotonicClock(std::make_shared<SimulatedMonotonicClock>());
    Services::Use(Services::StandIns(options.dataDir, options.headless));
    if (options.headless) {
        // The ads' delays keep the same game time as their pacing (the monotonic clock above).
        Services::Current().houseAds->FollowGameTime(engine::Time::unscaledTime());
        InstallHouseAdGameClock(engine::RunningEngine());
    }
    FirstAdLoadSource::Use(std::make_shared<FirstAdLoadFromConfig>());
    FirebaseManager::instance().InitializeFirebase();
    auto doc = engine::Resources::LoadJson(options.adsRoot);
    if (!doc) {
        Ez::LogError("StartServices: no " + options.adsRoot + " document; the game runs without ads");
        ConfigSDK::instance().FIRST_LOAD_ADS_DONE = true;  // nothing will load: the loading screen need not wait
        return;
    }
    if (engine::GameObject* root = engine::BuildFromDocument(doc)) engine::SceneManager::DontDestroyOnLoad(root);
}

void StopServices() {
    FirstAdLoadSource::Use(nullptr);
    engine::Clock::SetMonotonicClock(nullptr);
    Services::Shutdown();
}

}  // namespace Brasswick
