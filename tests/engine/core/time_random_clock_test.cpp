/*
 * Checks scaled and unscaled game time, the seeded random generator and the clock, including its
 * conversion from Unix seconds to a calendar date. The time test advances whole frames with Step,
 * while the injected clock is a FixedClock moved by hand, so the expected values can be worked out
 * beforehand.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class StepCounter : public Component {
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

using TimeTest = testing_support::EngineTest;

TEST_F(TimeTest, ScaledAndUnscaledTimeAndFixedSteps) {
    auto* c = GameObject::Create()->AddComponent<StepCounter>();
    Step(60);
    EXPECT_NEAR(Time::time(), 1.0, 1e-4);
    EXPECT_EQ(c->fixed, 60) << "one fixed step per 1/60 frame";
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_NEAR(Time::time(), 1.5, 1e-4);
    // Sixty frames at half speed add 0.5 s to scaled time and 1.0 s to unscaled time. Fixed steps
    // follow scaled time, so 30 more make 90.
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_EQ(c->fixed, 90);
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(c->fixed, 90);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    // Frames still count while time is stopped: 60 + 60 + 10 = 130.
    EXPECT_EQ(Time::frameCount(), 130u);
}

TEST(RandomTest, ASeedReplaysTheSameDrawsAndRangesHoldTheirEnds) {
    Engine engine;  // the generator is the engine's
    Random::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 1000));
    Random::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 1000), first[i]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);
        seen.insert(v);
    }
    // The integer range leaves out its upper end, so only 3, 4, 5 and 6 can appear. An empty range
    // such as (5, 5) gives back its lower end.
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
}

TEST(ClockTest, CivilDateFromUnixSecondsAndOffset) {
    struct Case {
        int64_t unix;
        // Minutes east of UTC: -300 moves 1970-01-01 00:00 back five hours, to 19:00 the day
        // before. Days of the week count from Sunday as 0, days of the year from 1.
        int offset;
        int y, mo, d, h, mi, s, dow, doy;
    } cases[] = {
        {0, 0, 1970, 1, 1, 0, 0, 0, 4, 1},
        {951782400, 0, 2000, 2, 29, 0, 0, 0, 2, 60},        // leap day
        {1798761599, 0, 2026, 12, 31, 23, 59, 59, 4, 365},
        {1798761599, 60, 2027, 1, 1, 0, 59, 59, 5, 1},     // an hour east crosses the year
        {0, -300, 1969, 12, 31, 19, 0, 0, 3, 365},
    };
    for (const auto& c : cases) {
        LocalDateTime t = Clock::FromUnix(c.unix, c.offset);
        EXPECT_EQ(t.year, c.y) << c.unix;
        EXPECT_EQ(t.month, c.mo) << c.unix;
        EXPECT_EQ(t.day, c.d) << c.unix;
        EXPECT_EQ(t.hour, c.h) << c.unix;
        EXPECT_EQ(t.minute, c.mi) << c.unix;
        EXPECT_EQ(t.second, c.s) << c.unix;
        EXPECT_EQ(t.dayOfWeek, c.dow) << c.unix;
        EXPECT_EQ(t.dayOfYear, c.doy) << c.unix;
    }
}

TEST(ClockTest, AnInjectedClockIsWhatTheGameSees) {
    Engine engine;  // clocks are put into the running engine
    auto fixed = std::make_shared<FixedClock>(1798761599, 120);
    Clock::SetLocalClock(fixed);
    Clock::SetMonotonicClock(fixed);
    EXPECT_EQ(Clock::Now().year, 2027);
    fixed->Advance(1.5);
    // 1798761599 + 1.5 is read as whole seconds with the fraction dropped; the monotonic reading
    // began at 0 and keeps it.
    EXPECT_EQ(Clock::UnixNow(), 1798761600);
    EXPECT_DOUBLE_EQ(Clock::MonotonicSeconds(), 1.5);
    Clock::SetLocalClock(nullptr);
    Clock::SetMonotonicClock(nullptr);
    EXPECT_GT(Clock::UnixNow(), 1700000000);
}

}  // namespace
