/*
 * Gates the analytics behind one asynchronous dependency check. InitializeFirebase asks the
 * analytics sink, the answer travels through ServiceInbox to OnDependencies, and only an Available
 * status raises firebaseInitialized, starts remote configuration and runs the day counters. Level
 * events and user properties sent before that are dropped, not queued, while LogImpression does
 * not look at the flag. The sink is looked up again for each call, so without one the logging
 * methods do nothing.
 */
#include "services/firebase_manager.h"

#include "core/ez.h"
#include "services/config_sdk.h"
#include "services/firebase_remote_config.h"
#include "services/service_inbox.h"
#include "services/services.h"

namespace Brasswick {

FirebaseManager& FirebaseManager::instance() {
    static FirebaseManager manager;
    return manager;
}

FirebaseRemoteConfig& FirebaseManager::remoteConfig() { return FirebaseRemoteConfig::Instance(); }

void FirebaseManager::InitializeFirebase() {
    // The flag is set before the sink is looked up, so a call that finds no sink still uses up the
    // single attempt; later calls return here until Reset.
    if (started_) return;
    started_ = true;
    auto sink = Services::Current().analytics;
    if (!sink) {
        Ez::LogError("Error Could not resolve all Firebase dependencies: " +
                     std::string(engine::DependencyStatusName(engine::DependencyStatus::UnavailableMissing)));
        return;
    }
    sink->CheckDependencies([](engine::DependencyStatus status) {
        // The sink's callback does nothing but post, so the state below changes only when the
        // inbox runs the event.
        ServiceInbox::Post([status] { instance().OnDependencies(static_cast<int>(status)); });
    });
}

void FirebaseManager::OnDependencies(int status) {
    const auto s = static_cast<engine::DependencyStatus>(status);
    if (s != engine::DependencyStatus::Available) {
        Ez::LogError("Error Could not resolve all Firebase dependencies: " + std::string(engine::DependencyStatusName(s)));
        return;
    }
    Ez::Log("Enabling data collection.");
    // Raised before the calls below, because a user property or level event sent from inside them
    // would be dropped while the flag is down.
    firebaseInitialized = true;
    FirebaseRemoteConfig::Instance().InitializeFirebase();
    ConfigSDK::CheckNewDay();
    ConfigSDK::CheckRetent();
}

void FirebaseManager::LogLevelEvent(const char* name, const std::string& pWhere, int level) {
    if (!firebaseInitialized) return;
    auto sink = Services::Current().analytics;
    if (!sink) return;
    // The level goes out twice as text: level 12 gives "12" in level and "level_12" in level_str.
    const std::string levelText = std::to_string(level);
    sink->LogEvent(name, {{"level", levelText}, {"placement", pWhere}, {"level_str", "level_" + levelText}});
}

void FirebaseManager::LogShowInter(const std::string& pWhere, int level) { LogLevelEvent("interstitial_show", pWhere, level); }
void FirebaseManager::LogShowReward(const std::string& pWhere, int level) { LogLevelEvent("rv_show", pWhere, level); }
void FirebaseManager::LogRewarded(const std::string& pWhere, int level) { LogLevelEvent("rewarded_video_show", pWhere, level); }

void FirebaseManager::LogUserPropertyDaysPlaying(int countDay) {
    if (!firebaseInitialized) return;
    if (auto sink = Services::Current().analytics) sink->SetUserProperty("days_playing", std::to_string(countDay));
}

void FirebaseManager::LogUserPropertyLevelReach(int levelComplete) {
    if (!firebaseInitialized) return;
    if (auto sink = Services::Current().analytics) sink->SetUserProperty("level_reach", std::to_string(levelComplete));
}

void FirebaseManager::LogImpression(const engine::AdImpression& i) {
    auto sink = Services::Current().analytics;
    // An impression without a network name is dropped, since its ad_source would be empty.
    if (!sink || i.adNetwork.empty()) return;
    sink->LogEvent("ad_Impression_ironsource", {{"ad_platform", std::string("iron_source")},
                                                {"ad_source", i.adNetwork},
                                                {"ad_unit_name", i.adUnit},
                                                {"currency", std::string("USD")},
                                                {"value", i.revenue},
                                                {"placement", i.placement},
                                                {"country_code", i.country},
                                                {"ad_format", i.instanceName}});
}

void FirebaseManager::Reset() {
    firebaseInitialized = false;
    // Lets InitializeFirebase run again. FirebaseRemoteConfig keeps its own started_, untouched
    // here, so it needs its own Reset before it will set its defaults a second time.
    started_ = false;
}

}  // namespace Brasswick
