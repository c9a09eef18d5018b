/*
 * Checks the queue that carries actions and events to the main thread, where CoreGame::FrameStep
 * drains it. Work gets in through RunOnMainThread, RaiseEventOnMainThread or, from other threads,
 * through the MainThreadQueue object itself. The tests call FrameStep themselves, which fixes the
 * moment when queued work runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/core_game.h"
#include "core/main_thread_queue.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

class QueueTest : public testing_support::EngineTest {};

TEST_F(QueueTest, WorkQueuedWhileDrainingRunsInTheSameFrame) {
    std::vector<std::string> log;
    CoreGame::RunOnMainThread([&] {
        log.push_back("first");
        CoreGame::RunOnMainThread([&] { log.push_back("queued-by-first"); });
    });
    CoreGame::RunOnMainThread(nullptr);  // skipped
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, nullptr, [&](const EventPayload&) {
        log.push_back("event");
        // Queued while the events are being drained, and still delivered in the same FrameStep.
        ManagerEvent::RaiseEventOnMainThread(EventCMD::EVENT_GAME_OVER, true);
    });
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, nullptr, [&](const EventPayload& p) {
        log.push_back(std::string("over:") + (std::any_cast<bool>(p) ? "won" : "lost"));
    });
    ManagerEvent::RaiseEventOnMainThread(EventCMD::EVENT_GAME_START);
    CoreGame::FrameStep(1.0 / 60);
    // The inner action was queued after the event and still runs before it, so the actions are
    // drained ahead of the events.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "queued-by-first", "event", "over:won"}));
    EXPECT_EQ(ManagerGame::PendingActions(), 0u);
}

TEST_F(QueueTest, AnActionThatClearsTheQueuesLosesNothingElseAndBreaksNothing) {
    int after = 0;
    CoreGame::RunOnMainThread([&] {
        // Empties the queue that is being drained. The waiting action that adds 100 is lost, while
        // the one queued after Clear runs in the same frame, so the result is 1 and not 101.
        ManagerGame::Clear();
        CoreGame::RunOnMainThread([&] { ++after; });
    });
    CoreGame::RunOnMainThread([&] { after += 100; });  // cleared before it runs
    CoreGame::FrameStep(1.0 / 60);
    EXPECT_EQ(after, 1);
}

TEST_F(QueueTest, AThrowingActionIsDroppedAndTheDrainGoesOn) {
    int ran = 0;
    CoreGame::RunOnMainThread([] { throw std::runtime_error("bad"); });
    CoreGame::RunOnMainThread([&] { ++ran; });
    // Lets the message of the caught exception reach the log that is checked below.
    CoreGame::DEV() = true;
    CoreGame::FrameStep(1.0 / 60);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(LoggedError("bad"));
}

TEST_F(QueueTest, EventsQueuedFromOtherThreadsAllArriveOnTheDrainingThread) {
    const auto mainThread = std::this_thread::get_id();
    std::atomic<int> wrongThread{0};
    int received = 0;
    ManagerEvent::RegEvent(EventCMD::EVENT_EARN_COIN, nullptr, [&](const EventPayload& p) {
        // The counter is atomic because a misdelivered event would change it from a worker;
        // received is a plain int, as only the draining thread should touch it.
        if (std::this_thread::get_id() != mainThread) ++wrongThread;
        received += std::any_cast<int>(p);
    });
    std::vector<std::thread> threads;
    // Holds the workers back until all of them exist, so that they append at the same time.
    std::atomic<bool> go{false};
    // A worker has no running game: it is handed the queue here, on the main thread.
    std::shared_ptr<MainThreadQueue> queue = ManagerGame::MainThread();
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, queue] {
            while (!go) std::this_thread::yield();
            // Four workers with 500 events of value 1 each make the 2000 expected below.
            for (int i = 0; i < 500; ++i) {
                queue->QueueEvent(MyEvent(EventCMD::EVENT_EARN_COIN, 1));
                queue->QueueAction([] {});
            }
        });
    go = true;
    // Drain while the producers are still appending.
    while (received < 2000) CoreGame::FrameStep(0);
    for (auto& t : threads) t.join();
    // Each worker queues an action after its event, so the last actions can arrive once received
    // has already reached 2000. Draining again after the join picks them up, and only then must
    // the count be zero.
    CoreGame::FrameStep(0);
    EXPECT_EQ(received, 2000);
    EXPECT_EQ(wrongThread.load(), 0);
    EXPECT_EQ(ManagerGame::PendingActions(), 0u);
}

}  // namespace
