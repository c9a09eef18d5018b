/*
 * Checks named countdown timers that advance with the game's frame step. Set starts or restarts a
 * timer in a ManagerTimer and lists that manager with ManagerGame; each CoreGame::FrameStep then
 * moves the listed timers on and runs their progress and completion callbacks. The tests count in
 * frames of 1/60 s and mostly run a frame or more past the due time, so rounding does not decide
 * the result. The last tests cover owners and managers that die while a timer is running.
 */
#include <gtest/gtest.h>

#include "core/core_game.h"
#include "core/manager_game.h"
#include "core/manager_timer.h"
#include "engine/core/game_object.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

constexpr double kFrame = 1.0 / 60;

class TimerTest : public testing_support::EngineTest {
protected:
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) CoreGame::FrameStep(kFrame);
    }
};

TEST_F(TimerTest, OneShotFiresOnceInTheFirstFrameItsTimeHasPassedAndLeavesAFrameLater) {
    ManagerTimer timers;
    int done = 0;
    int doneFrame = -1;
    int frame = 0;
    // The callback captures frame by reference and the loop below counts with that same variable,
    // so doneFrame ends up as the number of the step that ran the callback.
    timers.Set("A", 1.3, [&] {
        ++done;
        doneFrame = frame;
    });
    // 1.3 s is 78 frames of 1/60 s.
    for (frame = 1; frame <= 78; ++frame) CoreGame::FrameStep(kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_GE(doneFrame, 78);
    EXPECT_LE(doneFrame, 79);
    EXPECT_EQ(timers.count(), 1u) << "still listed in the frame it finished";
    Frames(1);
    EXPECT_EQ(timers.count(), 0u);
    Frames(100);
    EXPECT_EQ(done, 1);
}

TEST_F(TimerTest, SettingARunningTimerAgainRestartsItWithTheNewCallback) {
    ManagerTimer timers;
    std::vector<std::string> log;
    timers.Set("A", 0.5, [&] { log.push_back("first"); });
    Frames(20);
    timers.Set("A", 0.5, [&] { log.push_back("second"); });
    // 0.5 s is 30 frames. By now 20 + 29 = 49 frames have passed since the first Set, enough for
    // the old timer to fire, but only 29 since the second.
    Frames(29);
    EXPECT_TRUE(log.empty()) << "restarted: the full new time runs from the second Set";
    Frames(2);
    EXPECT_EQ(log, std::vector<std::string>{"second"});
}

TEST_F(TimerTest, ProgressEveryFrameWithNoCompletion) {
    ManagerTimer timers;
    std::vector<double> remaining;
    double total = 0;
    timers.Set("Loading", 7.0, nullptr, [&](double r, double t) {
        remaining.push_back(r);
        total = t;
    }, 0);
    // 7 s is 420 frames, and the 5 extra ones let the timer finish. With interval 0 there is a
    // progress call in every frame, hence at least 420 entries.
    Frames(60 * 7 + 5);
    EXPECT_EQ(total, 7.0);
    ASSERT_GE(remaining.size(), 60u * 7);
    for (size_t i = 1; i < remaining.size(); ++i) ASSERT_LT(remaining[i], remaining[i - 1]);
    EXPECT_LE(remaining.back(), 0.0) << "the last progress call sees the end";
}

TEST_F(TimerTest, ProgressAtAnInterval) {
    ManagerTimer timers;
    int steps = 0;
    // Ends at 1.1 s, so the call due at 1.0 s is clear of the end whatever the rounding.
    timers.Set("Tick", 1.1, nullptr, [&](double, double) { ++steps; }, 0.25);
    // 70 frames are about 1.17 s, past the end. Calls fall due at 0.25, 0.5, 0.75 and 1.0 s, which
    // makes 4.
    Frames(70);
    EXPECT_EQ(steps, 4);
}

TEST_F(TimerTest, TwoManagersWithTheSameNameDoNotInterfere) {
    ManagerTimer first, second;
    int a = 0, b = 0;
    first.Set("A", 0.1, [&] { ++a; });
    second.Set("A", 0.5, [&] { ++b; });
    // 0.1 s is 6 frames, so 7 are enough for the first manager. The second needs 30 and gets there
    // with the 25 frames that follow, 32 in all.
    Frames(7);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    Frames(25);
    EXPECT_EQ(b, 1);
}

TEST_F(TimerTest, ClearStopsEveryManagerUntilItsNextSet) {
    ManagerTimer timers;
    int a = 0, b = 0;
    timers.Set("A", 0.1, [&] { ++a; });
    ManagerGame::Clear();
    Frames(20);
    EXPECT_EQ(a, 0);
    EXPECT_FALSE(ManagerGame::HasTimer(&timers));
    timers.Set("B", 0.1, [&] { ++b; });
    Frames(7);
    EXPECT_EQ(b, 1);
}

TEST_F(TimerTest, ACallbackSettingAnotherTimerAppendsIt) {
    ManagerTimer timers;
    std::vector<std::string> log;
    timers.Set("A", 0.05, [&] {
        log.push_back("A");
        timers.Set("B", 0.05, [&] { log.push_back("B"); });
        // A is set again from inside its own completion, so the removal of the finished timer must
        // not take the new one with it. A stays ahead of B in the list, which is why B reports
        // first below.
        timers.Set("A", 0.05, [&] { log.push_back("A again"); });
    });
    Frames(4);
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    Frames(4);
    // Both are due in the same frame; the walk goes from the last timer to the first.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B", "A again"}));
}

TEST_F(TimerTest, ATimerWhoseOwnerDiedNeverCallsBack) {
    auto* owner = engine::GameObject::Create("Owner");
    auto timers = std::make_unique<ManagerTimer>(false, owner);
    int calls = 0;
    timers->Set("A", 0.05, [&] { ++calls; });
    // The owner dies before any frame has run. 10 frames are well past the 3 that 0.05 s needs, so
    // a callback would have shown up.
    engine::Destroy(owner);
    Frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ManagerGame::HasTimer(timers.get()));
    timers.reset();  // its destructor must find nothing left to unlist
    Frames(1);
}

TEST_F(TimerTest, ADestroyedManagerLeavesTheDriversList) {
    auto timers = std::make_unique<ManagerTimer>();
    timers->Set("A", 1.0);
    EXPECT_TRUE(ManagerGame::HasTimer(timers.get()));
    // Kept for its address only: after the reset it can be looked up in the list but must not be
    // dereferenced. A manager still listed would be touched by the frames at the end.
    ManagerTimer* raw = timers.get();
    timers.reset();
    EXPECT_FALSE(ManagerGame::HasTimer(raw));
    Frames(2);
}

}  // namespace
