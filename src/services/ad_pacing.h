#pragma once
// The running game's ad pacing: remote-configurable gaps and switches, and when the next
// interstitial may show. Reached through AdsController::pacing(); outlives the ad facade's object.
namespace Brasswick {

struct AdPacing {
    int VALUE_SHOW_INTER_PAUSE_GAME = 1;
    int VALUE_CONFIG_LEVEL_SHOW_RATE = 2;
    int VALUE_CONFIG_INTER_LEVEL_SHOW = 0;
    double TIME_SHOWREWARD_NOT_SHOWINTERTITIAL = 10.0;
    double TIME_DELAY_INTER_BY_REWARD_VIDEO = 5.0;
    bool AOA_FIRST_OPEN_ACTIVE = true;
    bool AOA_RESUME_ACTIVE = true;
    double TIME_AOA_SHOWINTERTITIAL = 1.0;
    long long timeLastShowReward = 0;
    bool SCREEN_SHOW_BANNER = true;
    bool isUseInter = true;
    // No interstitial before this monotonic time (seconds).
    double m_TimeShowInterstitial = 0;
};

}  // namespace Brasswick
