#pragma once
// The analytics facade: starts the analytics service, then remote configuration and the day
// counters, and sends the ad events and user properties. One per game. What is logged before the
// service is ready waits and is sent, in order, once it is (and dropped if it never is).
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/ad_network.h"

namespace engine {
class AnalyticsSink;
}

namespace Brasswick {

class FirebaseRemoteConfig;

class FirebaseManager {
public:
    // The running game's.
    static FirebaseManager& instance();
    static FirebaseRemoteConfig& remoteConfig();

    bool firebaseInitialized = false;  // dependencies usable; events flow only then

    // Asks the service to check its dependencies; the answer is handled on the main thread.
    void InitializeFirebase();

    void LogShowInter(const std::string& pWhere, int curentLevel);   // "interstitial_show"
    void LogShowReward(const std::string& pWhere, int curentLevel);  // "rv_show"
    void LogRewarded(const std::string& pWhere, int curentLevel);    // "rewarded_video_show"
    void LogCallShowInter() {}
    void LogCallShowVR() {}
    void LogUserPropertyDaysPlaying(int countDay);
    void LogUserPropertyLevelReach(int levelComplete);
    // "ad_Impression_ironsource"; sent whether or not the dependencies were found.
    void LogImpression(const engine::AdImpression& impression);

private:
    void OnDependencies(int status);
    void LogLevelEvent(const char* name, const std::string& pWhere, int level);
    // Sends now when the service is ready, else keeps it for then.
    void SendWhenReady(std::function<void(engine::AnalyticsSink&)> send);
    bool started_ = false;
    bool unavailable_ = false;  // the dependencies were missing: nothing will be sent
    std::vector<std::function<void(engine::AnalyticsSink&)>> waiting_;
};

}  // namespace Brasswick
