/*
 * Keeps retention, play-day and level counters in the preferences and holds the switches other
 * services read at run time. CheckRetent measures whole days since a stored first-open midnight,
 * while CheckNewDay compares the day of the year with the last one seen; each advances its own
 * counter. The level methods are thin reads and writes, with the per-level fail count stored under
 * a key ending in the level number.
 */
#include "services/config_sdk.h"

#include <charconv>

#include "core/ez.h"
#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/prefs/preferences.h"
#include "services/firebase_manager.h"

namespace Brasswick {


ConfigSDK& ConfigSDK::instance() { return engine::EngineLocal<ConfigSDK>(); }

namespace {
constexpr int64_t kFileTimePerSecond = 10'000'000;
constexpr int64_t kUnixEpochInFileTimeSeconds = 11'644'473'600;  // 1601-01-01 to 1970-01-01
constexpr int64_t kFileTimePerDay = 86'400 * kFileTimePerSecond;

engine::PreferenceStore& Prefs() { return engine::Preferences::Current(); }

bool ParseInt64(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, err] = std::from_chars(text.data(), end, out);
    // The whole text has to be one number: an empty string, trailing characters as in "12x", or a
    // value beyond 64 bits all fail.
    return err == std::errc() && ptr == end && !text.empty();
}
}  // namespace

int64_t LocalMidnightFileTime() {
    const engine::LocalDateTime now = engine::Clock::Now();
    // At 01:02:03 this subtracts 3723 seconds to reach the start of the local day.
    const int64_t midnightUnix = now.unixSeconds - (now.hour * 3600 + now.minute * 60 + now.second);
    return (midnightUnix + kUnixEpochInFileTimeSeconds) * kFileTimePerSecond;
}

int64_t WholeDaysBetween(int64_t fromFileTime, int64_t toFileTime) {
    // Both are local midnights, so the gap is a whole number of days give or take a zone move:
    // round to the nearest day instead of truncating a day lost to a move east.
    const int64_t gap = toFileTime - fromFileTime;
    const int64_t shifted = gap + kFileTimePerDay / 2;
    // Integer division truncates toward zero, so negative values need their own branch to round
    // down. A gap of 23 hours becomes 35 after the half-day shift and gives 1; a gap of -23 hours
    // becomes -11 and gives -1.
    return shifted >= 0 ? shifted / kFileTimePerDay : -((-shifted + kFileTimePerDay - 1) / kFileTimePerDay);
}

int ConfigSDK::CheckRetent() {
    int retention = 0;
    int64_t firstOpen = 0;
    // The default "-1" marks a first start: the branch below stores today's midnight and retention
    // stays 0. Unparsable text is logged, left in place and also yields 0.
    if (!ParseInt64(Prefs().GetString(KEY_TIME_FIRST_OPEN, "-1"), firstOpen)) {
        Ez::LogError("error parse fire");
    } else if (firstOpen < 0) {
        Prefs().SetString(KEY_TIME_FIRST_OPEN, std::to_string(LocalMidnightFileTime()));
        Prefs().Flush();
        FirebaseManager::instance().LogUserPropertyLevelReach(1);
    } else {
        const int64_t days = WholeDaysBetween(firstOpen, LocalMidnightFileTime());
        if (days > INT32_MAX || days < INT32_MIN) Ez::LogError("error parse fire");
        else retention = static_cast<int>(days);
    }
    // Counts a play day only when retention passes the cached maximum. The first start counts
    // because 0 exceeds the default -1, and a second start that day does not. Returning on day 3
    // makes the play-day count 2, since skipped days add nothing.
    if (Prefs().GetInt(KEY_CACHE_RETENT, -1) < retention) {
        Prefs().SetInt(KEY_CACHE_RETENT, retention);
        Prefs().Flush();
        // The analytics layer names no property for the retention day or the play-day count;
        // they stay in the preferences and the log.
        Ez::Log("retention day " + std::to_string(retention));
        Prefs().SetInt(KEY_COUNT_DAY_PLAY, Prefs().GetInt(KEY_COUNT_DAY_PLAY, 0) + 1);
        Prefs().Flush();
        Ez::Log("play days " + std::to_string(Prefs().GetInt(KEY_COUNT_DAY_PLAY, 0)));
    }
    return retention;
}

bool ConfigSDK::CheckNewDay() {
    const int today = engine::Clock::Now().dayOfYear;
    const bool known = Prefs().HasKey(KEY_DAY_CHECK_ACTIVE);
    if (known && Prefs().GetInt(KEY_DAY_CHECK_ACTIVE, -1) == today) return false;
    Prefs().SetInt(KEY_DAY_CHECK_ACTIVE, today);
    Prefs().Flush();
    const int count = Prefs().GetInt(KEY_COUNT_DAY_ACTIVE, 0) + 1;
    Prefs().SetInt(KEY_COUNT_DAY_ACTIVE, count);
    Prefs().Flush();
    FirebaseManager::instance().LogUserPropertyDaysPlaying(count);
    // The very first start is stored and counted like any new day, but reported as false because
    // there was no earlier day to compare with.
    return known;
}

int ConfigSDK::GetLevelBest() { return Prefs().GetInt(KEY_LEVEL_BEST, 0); }

void ConfigSDK::SetLevelBest(int level) {
    // Stored as given, without comparing it to the old best, so a lower level replaces a higher
    // one.
    Prefs().SetInt(KEY_LEVEL_BEST, level);
    Prefs().Flush();
}

int ConfigSDK::GetLevelFailCount(int level) { return Prefs().GetInt(KEY_LEVEL_FAIL_COUNT + std::to_string(level), 0); }

void ConfigSDK::SetLevelFailCount(int level) {
    const std::string key = KEY_LEVEL_FAIL_COUNT + std::to_string(level);
    Prefs().SetInt(key, Prefs().GetInt(key, 0) + 1);
    Prefs().Flush();
}

void ConfigSDK::SetCurrLevelComplete(int level) {
    if (level <= 0) Ez::LogError("SetCurrentLevel fail : " + std::to_string(level));
    // Progress only moves up. A level of zero or below is logged above and then stopped here,
    // because a missing key already reads as 0.
    if (Prefs().GetInt(KEY_CURR_LEVEL_COMPLETE, 0) < level) {
        Prefs().SetInt(KEY_CURR_LEVEL_COMPLETE, level);
        Prefs().Flush();
        FirebaseManager::instance().LogUserPropertyLevelReach(instance().currLevel + 1);
    }
}

int ConfigSDK::GetCurrLevelComplete() { return Prefs().GetInt(KEY_CURR_LEVEL_COMPLETE, 0); }

}  // namespace Brasswick
