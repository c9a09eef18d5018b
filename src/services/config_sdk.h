#pragma once
// Loose player counters in the preferences and the run-time switches the ad and remote
// configuration layers read. Every preference write is followed by a flush.
#include <cstdint>
#include <string>

namespace Brasswick {

class ConfigSDK {
public:
    // The running game's switches.
    static ConfigSDK& instance();

    bool isCheckConnetNetwork = true;
    bool ENABLE_INTER_BACK_POPUP = false;
    bool FIRST_LOAD_ADS_DONE = false;  // the first interstitial or rewarded load has finished
    float TIME_INTER_AUTO_INGAME = 29;
    bool showInterOnPause = true;
    int currLevel = 0;  // the saved userLevel, reported with ad analytics

    static constexpr const char* KEY_TIME_FIRST_OPEN = "time_first_open_game";
    static constexpr const char* KEY_CACHE_RETENT = "cache_retent_game";
    static constexpr const char* KEY_COUNT_DAY_PLAY = "count_day_play_game";
    static constexpr const char* KEY_DAY_CHECK_ACTIVE = "day_check_active";
    static constexpr const char* KEY_COUNT_DAY_ACTIVE = "count_day_active";
    static constexpr const char* KEY_LEVEL_BEST = "level_best";
    static constexpr const char* KEY_LEVEL_FAIL_COUNT = "level_fail_count_";
    static constexpr const char* KEY_CURR_LEVEL_COMPLETE = "curr_level_complete";

    // The retention day (whole days since the first start); reports it when it is new.
    static int CheckRetent();
    // True on the first start of a later day of the year (false on the very first start).
    static bool CheckNewDay();

    static int GetLevelBest();
    static void SetLevelBest(int level);
    static int GetLevelFailCount(int level);
    static void SetLevelFailCount(int level);  // adds one
    static void SetCurrLevelComplete(int level);
    static int GetCurrLevelComplete();
};

// Today's local midnight as a file-time number (100 ns intervals since 1601-01-01 UTC).
int64_t LocalMidnightFileTime();
// Whole calendar days from one local-midnight file time to another; a time-zone move of up to
// 12 hours between the two does not change the count.
int64_t WholeDaysBetween(int64_t fromFileTime, int64_t toFileTime);

}  // namespace Brasswick
