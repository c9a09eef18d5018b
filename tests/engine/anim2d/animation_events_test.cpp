/*
 * Checks which events and completions an AnimationState reports, and in what order, as Update
 * moves its tracks forward. Most tests attach a Recorder before they set an animation, advance by
 * fixed steps and compare the recorded lines with a literal list. No skeleton is posed here, since
 * Update alone delivers the reports.
 */
#include <gtest/gtest.h>

#include "skeleton2d_fixture.h"

namespace {
using namespace engine::skeleton2d;
using skeleton2d_test::Recorder;
using skeleton2d_test::TestSkeletonData;

// Two seconds of the one-second walk. The last line is the step at 0.00 that opens the third loop,
// because the run ends exactly on the loop's edge.
const std::vector<std::string> kTwoLoopsOfWalk = {
    "0:walk:step@0.00", "0:walk:shout@0.25", "0:walk:step@0.75", "0:walk:complete",
    "0:walk:step@0.00", "0:walk:shout@0.25", "0:walk:step@0.75", "0:walk:complete",
    "0:walk:step@0.00"};

class LoopEvents : public ::testing::TestWithParam<float> {};

// However the time is cut into frames, every event of every loop is reported once, in order.
TEST_P(LoopEvents, EachEventOncePerLoopWhateverTheFrameLength) {
    const float dt = GetParam();
    AnimationState state(TestSkeletonData());
    Recorder rec;
    rec.Attach(state);
    ASSERT_TRUE(state.SetAnimation(0, "walk", true));
    // The frame lengths are powers of two, so the division and the summed time are exact: 64
    // frames of 1/32 or 2 of 1.0. A length such as 0.1 could miss the final edge by rounding.
    const int frames = static_cast<int>(2.0f / dt);
    for (int i = 0; i < frames; ++i) state.Update(dt);
    EXPECT_EQ(rec.lines, kTwoLoopsOfWalk);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, LoopEvents, ::testing::Values(1.0f / 32, 0.125f, 0.25f, 0.5f, 1.0f));

TEST(AnimationEvents, OnceThroughReportsItsEventAndCompletionOnce) {
    AnimationState state(TestSkeletonData());
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(1, "short", false);
    // Twenty steps make a full second, far beyond the 0.2 s clip, so a completion reported again
    // would show up.
    for (int i = 0; i < 20; ++i) state.Update(0.05f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"1:short:step@0.10", "1:short:complete"}));
    EXPECT_TRUE(state.GetCurrent(1)->isComplete());
}

TEST(AnimationEvents, SettingTheTrackTimeSkipsTheEventsBeforeIt) {
    AnimationState state(TestSkeletonData());
    Recorder rec;
    rec.Attach(state);
    // Starting at 0.5 passes over the events at 0.00 and 0.25. The first update reaches 0.625 and
    // finds nothing, and the second lands on 0.75, which counts as reached.
    state.SetAnimation(0, "walk", false)->SetTrackTime(0.5f);
    state.Update(0.125f);
    EXPECT_TRUE(rec.lines.empty());
    state.Update(0.125f);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"0:walk:step@0.75"}));
}

TEST(AnimationEvents, TheStateTimeScaleSpeedsEverythingUp) {
    AnimationState state(TestSkeletonData());
    Recorder rec;
    rec.Attach(state);
    state.timeScale = 2.0f;
    state.SetAnimation(0, "walk", true);
    state.Update(0.125f);  // 0.25 s of animation
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"0:walk:step@0.00", "0:walk:shout@0.25"}));
}

// The completion of an entry that a queued one replaces arrives after the switch, carrying the
// finished entry: listeners can tell it from the current one.
TEST(AnimationEvents, CompletionCarriesTheFinishedEntryAfterTheQueueMovedOn) {
    AnimationState state(TestSkeletonData());
    std::vector<std::string> seen;
    state.AddCompleteListener([&](TrackEntry& entry) {
        seen.push_back(entry.animationName() + " while " + state.GetCurrent(entry.track)->animationName());
    });
    state.SetAnimation(0, "short", false);
    ASSERT_TRUE(state.AddAnimation(0, "walk", true, 0));
    // Four steps make 0.25 s. The short clip ends at 0.2, so the walk takes over with the
    // remaining 0.05.
    for (int i = 0; i < 4; ++i) state.Update(0.0625f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "walk");
    EXPECT_NEAR(state.GetCurrent(0)->trackTime, 0.05f, 1e-5f);  // the overshoot carried over
    EXPECT_EQ(seen, (std::vector<std::string>{"short while walk"}));
}

TEST(AnimationEvents, ListenersCanRemoveThemselvesWhileBeingCalled) {
    AnimationState state(TestSkeletonData());
    int calls = 0;
    int id = 0;
    // The lambda captures id by reference because the number is known only after AddEventListener
    // returns.
    id = state.AddEventListener([&](TrackEntry&, const Event&) {
        ++calls;
        state.RemoveListener(id);
    });
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(0, "walk", true);
    // A single update covers the whole loop: three events, the completion and the step that opens
    // the next loop, five lines in all. The two listeners left are the Recorder's own.
    state.Update(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rec.lines.size(), 5u);  // the others still hear everything
    EXPECT_EQ(state.listenerCount(), 2);
}

TEST(AnimationEvents, UnknownAnimationsAndTracksPlayNothing) {
    AnimationState state(TestSkeletonData());
    // A refused request returns null and leaves the track empty. Track numbers below 0, or equal
    // to kMaxTracks, are out of range.
    EXPECT_FALSE(state.SetAnimation(0, "fly", true));
    EXPECT_FALSE(state.SetAnimation(-1, "walk", true));
    EXPECT_FALSE(state.SetAnimation(AnimationState::kMaxTracks, "walk", true));
    EXPECT_FALSE(state.GetCurrent(0));
}
}  // namespace
