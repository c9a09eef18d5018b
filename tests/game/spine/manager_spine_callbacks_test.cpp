/*
 * Checks when ManagerSpine passes animation events and completions on to the callbacks set for a
 * track. The tests play on a chest skeleton, set callbacks, run some time and count the calls.
 * They cover track limits, mixing between animations, and what happens to callbacks and listeners
 * when the skin or the skeleton data changes.
 */
#include <gtest/gtest.h>

#include "spine_fixture.h"

namespace {
using Brasswick::ManagerSpine;
using spine_test::SpineTest;

TEST_F(SpineTest, EventsAndCompletionReachTheTracksCallbacks) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("open", false, true, 2, 0);
    std::vector<std::string> events;
    int done = 0;
    spine->SetAnimEvent([&](const std::string& name) { events.push_back(name); }, 2);
    spine->SetDoneEvent([&] { ++done; }, 2);
    // Adding 100 makes a stray call stand out: `done` would end at 101 and not 1.
    spine->SetDoneEvent([&] { done += 100; }, 0);  // another track: never called
    // Long enough for all of "open", which lasts 0.9 s with its event at 0.3 s.
    Run(1.5f);
    EXPECT_EQ(events, std::vector<std::string>{"open"});
    EXPECT_EQ(done, 1);
}

TEST_F(SpineTest, CallbacksForTrackFiveAndUpAreNotStored) {
    ManagerSpine* spine = Chest();
    spine->SetDoneEvent([] {}, 5);
    spine->SetAnimEvent([](const std::string&) {}, 9);
    spine->SetDoneEvent([] {}, -1);
    // Every slot is checked, so an index out of range may not land in a neighbour's place either.
    for (const auto& c : spine->doneCallback) EXPECT_FALSE(c);
    for (const auto& c : spine->eventCallback) EXPECT_FALSE(c);
}

// "ready4open" runs out while it fades into "open": that completion is not the current one's.
TEST_F(SpineTest, OnlyTheCurrentAnimationsCompletionCounts) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("ready4open", false, true, 0, 0);
    // Stops just short of the end, so that "ready4open" completes within the 0.1 s run below,
    // while "open" is already current.
    Run(0.75f);
    spine->PlayAnim("open", false, true, 0, 0);
    // Without a mix the old animation would be gone and have no completion to report, and the test
    // would prove nothing.
    ASSERT_TRUE(spine->Anim()->GetCurrent(0)->mixingFrom());
    std::vector<std::string> completions;
    // Listens to the state directly, past ManagerSpine's own filter.
    spine->Anim()->AddCompleteListener([&](engine::skeleton2d::TrackEntry& e) { completions.push_back(e.animationName()); });
    int done = 0;
    spine->SetDoneEvent([&] { ++done; }, 0);
    Run(0.1f);
    EXPECT_EQ(completions, std::vector<std::string>{"ready4open"});  // the runtime did report it
    EXPECT_EQ(done, 0);
    // "open" has now run 1.1 s in all, past its 0.9 s.
    Run(1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(SpineTest, AfterSetSkinTheOldCallbacksAreGone) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("open", false, true, 0, 0);
    int calls = 0;
    spine->SetAnimEvent([&](const std::string&) { ++calls; }, 0);
    spine->SetDoneEvent([&] { ++calls; }, 0);
    // SetSkin drops the callbacks but not the animation, so a caller who still wants them has to
    // set them again afterwards.
    spine->SetSkin("chests2");
    EXPECT_EQ(spine->Ske()->FindSlot("body")->attachment->region.image, "Spine/chest/body_chests2");
    EXPECT_EQ(spine->AnimName(0), "open");  // the animation goes on
    Run(1.5f);
    EXPECT_EQ(calls, 0);
}

TEST_F(SpineTest, ChangingToTheDataInUseKeepsEachCallbackSingle) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("ready4open", true, true, 0, 0);  // subscribes
    auto data = spine->skeletonComponent()->data();
    spine->ChangeSkeletonData(data);
    spine->ChangeSkeletonData(data);
    EXPECT_EQ(spine->Status(), 1);
    // A further pair of listeners from either change would make each callback run more than once.
    EXPECT_EQ(spine->Anim()->listenerCount(), 2);  // one for events, one for completions
    spine->PlayAnim("open", false, true, 0, 0);
    int events = 0, done = 0;
    spine->SetAnimEvent([&](const std::string&) { ++events; }, 0);
    spine->SetDoneEvent([&] { ++done; }, 0);
    Run(1.5f);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(SpineTest, OtherDataRebuildsTheSkeletonAndListensToItsStateOnly) {
    ManagerSpine* spine = Chest();
    spine->PlayAnim("ready4open", true, true, 0, 0);
    auto hand = engine::skeleton2d::LoadSkeletonData("Spine/hand/hand");
    ASSERT_TRUE(hand);
    spine->ChangeSkeletonData(hand);
    // Reads the field and not Status(), which would look for the skeleton and change the value.
    EXPECT_EQ(spine->status, 0);
    EXPECT_TRUE(spine->CheckAnim("tap_1"));
    EXPECT_FALSE(spine->CheckAnim("open"));
    spine->PlayAnim("tap_1", false, true, 0, 0);
    // The new state has its own pair of listeners, added since the change.
    EXPECT_EQ(spine->Anim()->listenerCount(), 2);
    int taps = 0, done = 0;
    spine->SetAnimEvent([&](const std::string& name) { taps += name == "tap"; }, 0);
    spine->SetDoneEvent([&] { ++done; }, 0);
    Run(1.2f);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(done, 1);
    // Null leaves the hand skeleton in place.
    spine->ChangeSkeletonData(nullptr);  // nothing
    EXPECT_TRUE(spine->CheckAnim("tap_1"));
}

// A callback may swap the skeleton out from under the state that is reporting to it.
TEST_F(SpineTest, ACallbackMayChangeTheSkeletonDataMidReport) {
    Brasswick::ManagerSpine* spine = Chest();
    auto hand = engine::skeleton2d::LoadSkeletonData("Spine/hand/hand");
    spine->PlayAnim("open", false, true, 0, 0);
    int seen = 0;
    // The event at 0.3 s replaces the very state that is calling this lambda, so the state has to
    // outlive its own report.
    spine->SetAnimEvent([&](const std::string&) {
        ++seen;
        spine->ChangeSkeletonData(hand);
    }, 0);
    Run(0.5f);
    // The remaining frames of the run report nothing more from the old "open".
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(spine->CheckAnim("tap_1"));
    // The player must still work after the swap, on the new skeleton.
    spine->PlayAnim("tap_1", true, true, 0, 0);
    Run(0.5f);
    EXPECT_EQ(spine->AnimName(0), "tap_1");
}
}  // namespace
