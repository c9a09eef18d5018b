/*
 * Checks how routines owned by a component start, wait, nest and stop, and how calls delayed by
 * name behave. Runner's coroutines write to a shared log, and the tests step the engine frame by
 * frame and compare that log, often with the frame number in it. StartRoutine runs a routine at
 * once up to its first wait; later parts run inside Step. Stopping, deactivating or destroying the
 * owner must keep the remaining parts from running.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    RoutineId id = 0;

    Routine Seconds(float s) {
        log.push_back("start");
        co_await WaitSeconds{s};
        log.push_back("after:" + std::to_string(Time::frameCount()));
    }
    Routine Frames(int n) {
        co_await WaitFrames{n};
        log.push_back("frames:" + std::to_string(Time::frameCount()));
    }
    Routine EndOfFrame() {
        co_await WaitEndOfFrame{};
        log.push_back("eof:" + std::to_string(Time::frameCount()));
    }
    Routine Forever() {
        // Logs before it waits, so the log holds one entry from the start plus one for each frame
        // stepped.
        for (;;) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine StopsItself() {
        log.push_back("before");
        co_await NextFrame();
        StopAllRoutines();
        log.push_back("after-stop");  // still runs to the next wait, then is gone
        co_await NextFrame();
        log.push_back("never");
    }
    Routine Child() {
        log.push_back("child-start");
        co_await WaitFrames{2};
        log.push_back("child-end");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
};

class RoutineTest : public testing_support::EngineTest {
protected:
    Runner* runner = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        runner = GameObject::Create("R")->AddComponent<Runner>();
    }
};

TEST_F(RoutineTest, WaitSecondsResumesInTheFirstFrameThatReachesTheTime) {
    // 0.1 s at 1/60 s a frame is due in frame 6: five steps leave only "start", and the sixth logs
    // "after:6".
    runner->StartRoutine(runner->Seconds(0.1f));  // 6 frames of 1/60
    EXPECT_EQ(runner->log, std::vector<std::string>{"start"}) << "runs at once to its first wait";
    Step(5);
    EXPECT_EQ(runner->log.size(), 1u);
    Step(1);
    EXPECT_EQ(runner->log.back(), "after:6");
}

TEST_F(RoutineTest, WaitSecondsFollowsTheTimeScaleAndFramesDoNot) {
    // With game time frozen the 0.01 s wait makes no progress, while the frame wait still ends in
    // frame 3. Back at scale 1, a single frame of about 0.0167 s covers the wait, hence "after:4".
    Time::SetTimeScale(0);
    runner->StartRoutine(runner->Seconds(0.01f));
    runner->StartRoutine(runner->Frames(3));
    Step(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"start", "frames:3"}));
    Time::SetTimeScale(1);
    Step(1);
    EXPECT_EQ(runner->log.back(), "after:4");
}

TEST_F(RoutineTest, EndOfFrameResumesInTheSameFrame) {
    runner->StartRoutine(runner->EndOfFrame());
    Step(1);
    EXPECT_EQ(runner->log, std::vector<std::string>{"eof:1"});
}

TEST_F(RoutineTest, StopOneStopAllAndDeactivation) {
    RoutineId a = runner->StartRoutine(runner->Forever());
    Step(2);
    // One tick from the start and two from the steps.
    EXPECT_EQ(runner->log.size(), 3u);
    runner->StopRoutine(a);
    Step(2);
    EXPECT_EQ(runner->log.size(), 3u);

    runner->log.clear();
    runner->StartRoutine(runner->Forever());
    runner->StartRoutine(runner->Forever());
    runner->StopAllRoutines();
    Step(1);
    // Each of the two routines logged once when started; neither may add a tick after the stop.
    EXPECT_EQ(runner->log.size(), 2u);

    runner->log.clear();
    runner->StartRoutine(runner->Forever());
    // Both switches happen between frames, so a routine merely paused while inactive would tick
    // again in the steps below.
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    Step(2);
    EXPECT_EQ(runner->log.size(), 1u) << "deactivation stops routines for good";
}

TEST_F(RoutineTest, ARoutineCanStopItselfSafely) {
    runner->StartRoutine(runner->StopsItself());
    Step(3);
    EXPECT_EQ(runner->log, (std::vector<std::string>{"before", "after-stop"}));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    runner->StartRoutine(runner->Parent());
    // Starting the parent runs straight into the child, up to the child's own first wait.
    EXPECT_EQ(runner->log, std::vector<std::string>{"child-start"});
    Step(1);
    EXPECT_EQ(runner->log.size(), 1u);
    Step(1);
    // The child's two-frame wait ends here, and the parent goes on in that same frame, not one
    // later.
    EXPECT_EQ(runner->log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
}

TEST_F(RoutineTest, DestroyedOwnerDropsRoutinesAndStartOnInactiveIsRefused) {
    runner->StartRoutine(runner->Forever());
    Destroy(runner->gameObject());
    Step(2);  // must not resume a dead owner's routine (ASan would catch a use after free)
    Runner* idle = GameObject::Create("Idle")->AddComponent<Runner>();
    idle->gameObject()->SetActive(false);
    // Id 0 means nothing was started. The body has not run even to its first wait, so the log
    // stays empty.
    EXPECT_EQ(idle->StartRoutine(idle->Forever()), 0u);
    EXPECT_TRUE(idle->log.empty());
}

TEST_F(RoutineTest, DelayedCallsByNameWithCancelAndRepeat) {
    int once = 0, repeated = 0;
    // 0.05 s is three frames of 1/60 s: still 0 after two steps, 1 after the third.
    runner->Invoke("Load", 0.05f, [&] { ++once; });
    // With no initial delay it fires in frames 1, 2 and 3, which gives the count of 3 below.
    runner->InvokeRepeating("Tick", 0.0f, 1.0f / 60.0f, [&] { ++repeated; });
    // Adds 100 so that a cancelled call that ran anyway could not be mistaken for "Load".
    runner->Invoke("Cancelled", 0.01f, [&] { once += 100; });
    EXPECT_TRUE(runner->IsInvoking("Load"));
    runner->CancelInvoke("Cancelled");
    Step(2);
    EXPECT_EQ(once, 0);
    Step(1);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(runner->IsInvoking("Load"));
    EXPECT_EQ(repeated, 3);
    // Without a name it cancels the repeating call too, so the count stays at 3.
    runner->CancelInvoke();
    Step(2);
    EXPECT_EQ(repeated, 3);
}

TEST_F(RoutineTest, DelayedCallIsDroppedWithItsOwner) {
    bool called = false;
    runner->Invoke("Later", 0.01f, [&] { called = true; });
    Destroy(runner->gameObject());
    Step(3);
    EXPECT_FALSE(called);
}

}  // namespace
