#pragma once
// The analytics facade: starts the analytics service, then remote configuration and the day
// counters, and sends the ad events and user properties. One per process.
#include <string>

#include "engine/platform/ad_network.h"

namespace Brasswick {

class FirebaseRemoteConfig;

class FirebaseManager {
public:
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

    // Back to a fresh process.
    void Reset();

private:
    void OnDependencies(int status);
    void LogLevelEvent(const char* name, const std::string& pWhere, int level);
    bool started_ = false;
};

}  // namespace Brasswick
