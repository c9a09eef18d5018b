/*
 * Holds analytics back until the service's dependency check has answered. InitializeFirebase asks
 * the sink, and the answer passes through the ServiceInbox to OnDependencies. That either sets
 * unavailable_ and empties the queue, or sets firebaseInitialized, sends the queue, then starts
 * remote configuration and ConfigSDK's day checks. Level events and user properties go through
 * SendWhenReady, which decides by those two flags; LogImpression goes straight to the sink.
 */
#include "services/firebase_manager.h"

#include "core/ez.h"
#include "engine/core/engine.h"
#include "services/config_sdk.h"
#include "services/firebase_remote_config.h"
#include "services/service_inbox.h"
#include "services/services.h"

namespace Brasswick {

FirebaseManager& FirebaseManager::instance() { return engine::EngineLocal<FirebaseManager>(); }

FirebaseRemoteConfig& FirebaseManager::remoteConfig() { return FirebaseRemoteConfig::Instance(); }

void FirebaseManager::InitializeFirebase() {
    // The flag is set before the check is requested, so a second call made while the answer is
    // pending does not ask again.
    if (started_) return;
    started_ = true;
    auto sink = Services::Current().analytics;
    if (!sink) {
        // With no sink no answer can come, so this enters the same state as a failed check.
        // Otherwise waiting_ would grow with every logged event.
        unavailable_ = true;
        waiting_.clear();
        Ez::LogError("Error Could not resolve all Firebase dependencies: " +
                     std::string(engine::DependencyStatusName(engine::DependencyStatus::UnavailableMissing)));
        return;
    }
    // The inbox is captured now, so the callback needs no lookup wherever the service runs it. It
    // only posts; the manager is touched when the inbox runs the inner lambda.
    sink->CheckDependencies([inbox = ServiceInbox::Running()](engine::DependencyStatus status) {
        inbox->Post([status] { instance().OnDependencies(static_cast<int>(status)); });
    });
}

void FirebaseManager::OnDependencies(int status) {
    const auto s = static_cast<engine::DependencyStatus>(status);
    if (s != engine::DependencyStatus::Available) {
        unavailable_ = true;
        waiting_.clear();
        Ez::LogError("Error Could not resolve all Firebase dependencies: " + std::string(engine::DependencyStatusName(s)));
        return;
    }
    Ez::Log("Enabling data collection.");
    firebaseInitialized = true;
    if (auto sink = Services::Current().analytics) {
        std::vector<std::function<void(engine::AnalyticsSink&)>> waiting;
        // The queue is emptied into a local first, so a send that logs again cannot alter the
        // vector being walked. With firebaseInitialized already true, such a call goes directly to
        // the sink.
        waiting.swap(waiting_);
        for (auto& send : waiting) send(*sink);
    }
    FirebaseRemoteConfig::Instance().InitializeFirebase();
    ConfigSDK::CheckNewDay();
    ConfigSDK::CheckRetent();
}

void FirebaseManager::SendWhenReady(std::function<void(engine::AnalyticsSink&)> send) {
    if (unavailable_) return;
    if (!firebaseInitialized) {
        waiting_.push_back(std::move(send));
        return;
    }
    if (auto sink = Services::Current().analytics) send(*sink);
}

void FirebaseManager::LogLevelEvent(const char* name, const std::string& pWhere, int level) {
    const std::string levelText = std::to_string(level);
    // The level goes out twice, both times as text: level 12 gives "level" = "12" and "level_str"
    // = "level_12".
    std::vector<engine::AnalyticsParam> params{{"level", levelText}, {"placement", pWhere}, {"level_str", "level_" + levelText}};
    // The lambda owns its name and parameters because it may run long after this call has
    // returned.
    SendWhenReady([name = std::string(name), params = std::move(params)](engine::AnalyticsSink& sink) { sink.LogEvent(name, params); });
}

void FirebaseManager::LogShowInter(const std::string& pWhere, int level) { LogLevelEvent("interstitial_show", pWhere, level); }
void FirebaseManager::LogShowReward(const std::string& pWhere, int level) { LogLevelEvent("rv_show", pWhere, level); }
void FirebaseManager::LogRewarded(const std::string& pWhere, int level) { LogLevelEvent("rewarded_video_show", pWhere, level); }

void FirebaseManager::LogUserPropertyDaysPlaying(int countDay) {
    // The number becomes text here, so a queued property reports the value at the time of the
    // call, not at the time of sending.
    SendWhenReady([value = std::to_string(countDay)](engine::AnalyticsSink& sink) { sink.SetUserProperty("days_playing", value); });
}

void FirebaseManager::LogUserPropertyLevelReach(int levelComplete) {
    SendWhenReady([value = std::to_string(levelComplete)](engine::AnalyticsSink& sink) { sink.SetUserProperty("level_reach", value); });
}

void FirebaseManager::LogImpression(const engine::AdImpression& i) {
    auto sink = Services::Current().analytics;
    // Impressions are not queued: one without a network name, or arriving while no sink is
    // installed, is dropped.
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

}  // namespace Brasswick
