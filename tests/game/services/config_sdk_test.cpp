/*
 * Checks the stored day counters and level records, and the user properties sent with them. The
 * day tests set a local date, time and zone, run the retention check and the new-day check as a
 * start of the game would, then move the clock and run them again. Both work on calendar days of
 * the player's zone, not on spans of 24 hours. A last test swaps in a store that journals its
 * writes, to prove that each is flushed.
 */
#include <gtest/gtest.h>

#include "services/config_sdk.h"
#include "services/firebase_manager.h"
#include "services_fixture.h"

using namespace Brasswick;
using services_testing::ServicesTest;

namespace {

// Records every write and flush, to see that each write is flushed before the next one.
class JournalStore final : public engine::PreferenceStore {
public:
    std::vector<std::string> journal;
    // Deletions leave no entry in the journal, so the flush check covers stored values only.
    void DeleteKey(std::string_view key) override { values_.erase(std::string(key)); }
    void DeleteAll() override { values_.clear(); }
    void Flush() override { journal.push_back("flush"); }
    bool persistent() const override { return true; }

    // Every write is followed by a flush before another write or the end.
    bool EveryWriteFlushed() const {
        // True while a write still waits for its flush. Two writes in a row fail at once, and a
        // write at the very end fails through the final test; repeated flushes are fine.
        bool open = false;
        for (const auto& e : journal) {
            if (e == "flush") open = false;
            else if (open) return false;
            else open = true;
        }
        return !open;
    }

protected:
    // Points into the map, or is null for an unknown key. Map entries stay in place when others
    // are added, so the pointer holds until its own key is erased.
    const engine::PreferenceValue* Find(std::string_view key) const override {
        auto it = values_.find(std::string(key));
        return it == values_.end() ? nullptr : &it->second;
    }
    engine::WriteStatus Store(std::string_view key, engine::PreferenceValue value) override {
        journal.push_back("set:" + std::string(key));
        values_[std::string(key)] = std::move(value);
        return {};
    }

private:
    std::map<std::string, engine::PreferenceValue> values_;
};

class ConfigSdkTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        FirebaseManager::instance().firebaseInitialized = true;  // the user properties flow
    }
    // Local time of day `hh:mm` on 2026-03-10 plus `days`, in a zone `offsetMinutes` east of UTC.
    void SetLocal(int days, int hh, int mm, int offsetMinutes = 0) {
        const int64_t midnightUtc = 1773100800;  // 2026-03-10 00:00 UTC
        clock->SetUtcOffsetMinutes(offsetMinutes);
        // The offset is subtracted because local time runs ahead of UTC east of it. Three days,
        // 00:00 and 180 minutes give 21:00 UTC on 12 March, which is midnight of 13 March there.
        clock->SetUnix(midnightUtc + days * 86400LL + hh * 3600LL + mm * 60LL - offsetMinutes * 60LL);
    }
    // The value sent last under this name, as text, or an empty string if none was sent.
    std::string Property(const char* name) const {
        const auto* line = analytics->Last(name);
        return line ? services_testing::Text(line->params[0]) : "";
    }
};

TEST_F(ConfigSdkTest, FirstStartStoresTheDayAndCountsOnePlayDay) {
    SetLocal(0, 10, 0);
    EXPECT_EQ(ConfigSDK::CheckRetent(), 0);
    EXPECT_EQ(prefs->GetString(ConfigSDK::KEY_TIME_FIRST_OPEN), std::to_string(LocalMidnightFileTime()));
    // The default of -9 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_CACHE_RETENT, -9), 0);
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_PLAY), 1);
    EXPECT_EQ(Property("level_reach"), "1");
    // Returns false and still counts the first active day, as the next check shows.
    EXPECT_FALSE(ConfigSDK::CheckNewDay()) << "the very first start is not a new day";
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_ACTIVE), 1);
    EXPECT_EQ(Property("days_playing"), "1");
}

TEST_F(ConfigSdkTest, ASecondStartTheSameDayChangesNothing) {
    SetLocal(0, 9, 0);
    ConfigSDK::CheckRetent();
    ConfigSDK::CheckNewDay();
    // Comparing with this size shows that the second start sends nothing at all, not even an
    // unchanged value.
    const size_t sent = analytics->lines.size();
    SetLocal(0, 23, 59);
    EXPECT_EQ(ConfigSDK::CheckRetent(), 0);
    EXPECT_FALSE(ConfigSDK::CheckNewDay());
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_PLAY), 1);
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_ACTIVE), 1);
    EXPECT_EQ(analytics->lines.size(), sent);
}

TEST_F(ConfigSdkTest, OneMinutePastMidnightIsTheNextDay) {
    SetLocal(0, 23, 59);
    ConfigSDK::CheckRetent();
    ConfigSDK::CheckNewDay();
    SetLocal(1, 0, 1);
    // Only two minutes have passed, but the date has changed, and that is what counts.
    EXPECT_EQ(ConfigSDK::CheckRetent(), 1);
    EXPECT_TRUE(ConfigSDK::CheckNewDay());
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_PLAY), 2);
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_ACTIVE), 2);
    EXPECT_EQ(Property("days_playing"), "2");
}

TEST_F(ConfigSdkTest, ThreeDaysLaterTheRetentionIsThree) {
    SetLocal(0, 12, 0);
    ConfigSDK::CheckRetent();
    ConfigSDK::CheckNewDay();
    SetLocal(3, 8, 0);
    // From 12:00 to 08:00 three days later is 68 hours; dividing by 24 and dropping the rest would
    // give 2.
    EXPECT_EQ(ConfigSDK::CheckRetent(), 3);
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_CACHE_RETENT), 3);
    // Counts days on which the game was started, so it is 2 while the retention is 3.
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_PLAY), 2);
    EXPECT_TRUE(ConfigSDK::CheckNewDay());
}

// Days counted by the calendar of wherever the player is: flying east or west between starts
// does not lose or add a day.
struct ZoneMove {
    // Offsets are in minutes east of UTC; the day and hour are local to the zone of the second
    // start. The first is at 10:00 on day 0.
    int fromOffset, toOffset, days, hour;
};
class ConfigSdkZoneTest : public ConfigSdkTest, public ::testing::WithParamInterface<ZoneMove> {};

TEST_P(ConfigSdkZoneTest, RetentionFollowsTheLocalCalendar) {
    const ZoneMove m = GetParam();
    SetLocal(0, 10, 0, m.fromOffset);
    ConfigSDK::CheckRetent();
    SetLocal(m.days, m.hour, 0, m.toOffset);
    EXPECT_EQ(ConfigSDK::CheckRetent(), m.days);
}

// In the second case 02:00 on day 1 at UTC+9 is 17:00 UTC on day 0, just 7 hours after the first
// start, and still counts as one day. In the third, 23:00 on day 2 at UTC-5 is already day 3 in
// UTC, and must count as two.
INSTANTIATE_TEST_SUITE_P(Moves, ConfigSdkZoneTest,
                         ::testing::Values(ZoneMove{0, 180, 3, 0}, ZoneMove{0, 540, 1, 2}, ZoneMove{0, -300, 2, 23},
                                           ZoneMove{60, -600, 1, 5}, ZoneMove{-480, 180, 4, 12}));

TEST_F(ConfigSdkTest, ACorruptedFirstDayLogsAndCountsAsDayZero) {
    // Begins with digits, so a reader that stops at the first bad character would accept it as 13.
    // The whole text has to be a number.
    prefs->SetString(ConfigSDK::KEY_TIME_FIRST_OPEN, "13x7");
    EXPECT_EQ(ConfigSDK::CheckRetent(), 0);
    EXPECT_TRUE(LoggedError("error parse fire"));
    EXPECT_EQ(prefs->GetString(ConfigSDK::KEY_TIME_FIRST_OPEN), "13x7") << "not overwritten";
}

TEST_F(ConfigSdkTest, TheSameDayOfTheYearAYearLaterCountsAsTheSameDay) {
    SetLocal(0, 10, 0);
    ConfigSDK::CheckNewDay();
    SetLocal(365, 10, 0);  // 2027-03-10: day 69 of both years
    EXPECT_FALSE(ConfigSDK::CheckNewDay());
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_ACTIVE), 1);
}

TEST_F(ConfigSdkTest, LevelRecords) {
    // The argument is the level, not the count: each call adds one failure to that level's own
    // key, and a level without a key reads as 0.
    ConfigSDK::SetLevelFailCount(4);
    ConfigSDK::SetLevelFailCount(4);
    EXPECT_EQ(ConfigSDK::GetLevelFailCount(4), 2);
    EXPECT_EQ(prefs->GetInt("level_fail_count_4"), 2);
    EXPECT_EQ(ConfigSDK::GetLevelFailCount(5), 0);

    ConfigSDK::SetLevelBest(9);
    EXPECT_EQ(ConfigSDK::GetLevelBest(), 9);

    ConfigSDK::instance().currLevel = 6;
    ConfigSDK::SetCurrLevelComplete(6);
    EXPECT_EQ(ConfigSDK::GetCurrLevelComplete(), 6);
    // The property is one above the completed level: finishing 6 means 7 is reached.
    EXPECT_EQ(Property("level_reach"), "7");
    // Cleared so that the count below sees only what the lower level would send.
    analytics->lines.clear();
    ConfigSDK::SetCurrLevelComplete(3);
    EXPECT_EQ(ConfigSDK::GetCurrLevelComplete(), 6) << "never lowered";
    EXPECT_EQ(analytics->Count("level_reach"), 0);
    ConfigSDK::SetCurrLevelComplete(0);
    EXPECT_TRUE(LoggedError("SetCurrentLevel fail : 0"));
}

TEST_F(ConfigSdkTest, EveryWriteIsFlushed) {
    auto journal = std::make_shared<JournalStore>();
    // Must come before the first check, so that every write of this test goes to the journal.
    engine::Preferences::Use(journal);
    SetLocal(0, 10, 0);
    ConfigSDK::CheckRetent();
    ConfigSDK::CheckNewDay();
    // Two days on, both checks have something new to store, which covers their later-day writes
    // too.
    SetLocal(2, 10, 0);
    ConfigSDK::CheckRetent();
    ConfigSDK::CheckNewDay();
    ConfigSDK::SetLevelBest(3);
    ConfigSDK::SetLevelFailCount(3);
    ConfigSDK::SetCurrLevelComplete(3);
    // An empty journal would pass the flush check, so this makes sure that writes really took
    // place.
    EXPECT_GE(journal->journal.size(), 10u);
    EXPECT_TRUE(journal->EveryWriteFlushed());
}

}  // namespace
