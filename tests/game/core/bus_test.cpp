/*
 * Checks the rules of ManagerEvent for registering, raising and removing, including changes made
 * to a command's listeners while that command is being raised. Each test starts with two Listener
 * components on objects of their own, whose callbacks append to got, so got tells how often and
 * with what a listener ran. Lambdas are registered with a null owner. ManagerGame::Clear empties
 * the bus together with the main-thread queues and puts the time scale back.
 */
#include <gtest/gtest.h>

#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine/core/game_object.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

class Listener : public engine::Component {
public:
    std::vector<int> got;
    // The cast throws std::bad_any_cast unless the payload holds an int, so this callback belongs
    // only on commands raised with one.
    void OnInt(const EventPayload& p) { got.push_back(std::any_cast<int>(p)); }
    // Ignores the payload and records -1, which lets it listen to commands that carry none.
    void OnOther(const EventPayload&) { got.push_back(-1); }
};

class BusTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base fixture comes first, as the objects below are created in the engine it sets up.
        EngineTest::SetUp();
        a = engine::GameObject::Create("A")->AddComponent<Listener>();
        b = engine::GameObject::Create("B")->AddComponent<Listener>();
    }
    Listener* a = nullptr;
    Listener* b = nullptr;
};

TEST_F(BusTest, DuplicateRegistrationIsIgnoredAndOrderIsRegistrationOrder) {
    std::vector<std::string> order;
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, b, &Listener::OnInt);
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, a, &Listener::OnInt);
    // Same command, owner and method as the registration before it, so it is dropped: a receives 7
    // once, and the count is 3 for b, a and the lambda.
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, a, &Listener::OnInt);
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, nullptr, [&](const EventPayload&) { order.push_back("lambda"); });
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, 7);
    EXPECT_EQ(a->got, std::vector<int>{7});
    EXPECT_EQ(b->got, std::vector<int>{7});
    EXPECT_EQ(order, std::vector<std::string>{"lambda"});
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_ENEMY_DIE), 3u);
}

TEST_F(BusTest, SameCallbackForTwoCommandsRunsForEachAndRaisingWithoutListenersIsQuiet) {
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, a, &Listener::OnInt);
    // A different command makes this a registration of its own, so a collects 1 from the first
    // raise and 2 from the second.
    ManagerEvent::RegEvent(EventCMD::EVENT_BOSS_DIE, a, &Listener::OnInt);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, 1);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BOSS_DIE, 2);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_PILE_DESTROYED, 3);
    EXPECT_EQ(a->got, (std::vector<int>{1, 2}));
}

TEST_F(BusTest, RemoveWithoutCallbackRemovesEveryAdjacentRegistration) {
    int calls = 0;
    for (int i = 0; i < 3; ++i)
        ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, nullptr, [&](const EventPayload&) { ++calls; });
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, a, &Listener::OnOther);
    // Without an owner and callback the removal covers the whole command, so no lambda runs, while
    // the registration on EVENT_GAME_OVER stays.
    ManagerEvent::RemoveEvent(EventCMD::EVENT_GAME_START);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_GAME_OVER), 1u);
    ManagerEvent::RemoveEvent(EventCMD::EVENT_GAME_OVER, a, &Listener::OnOther);
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_GAME_OVER), 0u);
}

TEST_F(BusTest, ListenerRegisteredDuringARaiseRunsInThatRaise) {
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, nullptr, [&](const EventPayload&) {
        // The list grows while it is being walked, so the walk cannot stop at the length it began
        // with: b joins behind the current entry and still records its -1.
        ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, b, &Listener::OnOther);
    });
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    EXPECT_EQ(b->got, std::vector<int>{-1});
}

TEST_F(BusTest, ClearOrRemoveDuringARaiseStopsTheRestAndSkipsNobody) {
    // Clear empties the list under the running walk, which must then end without touching a, the
    // entry that stood next.
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, nullptr, [](const EventPayload&) { ManagerGame::Clear(); });
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, a, &Listener::OnOther);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    EXPECT_TRUE(a->got.empty());
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_GAME_START), 0u);

    // A listener removing itself must not make the next one be skipped.
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, a, &Listener::OnOther);
    // Takes out a, which has already run and stands before this entry. Erasing it on the spot
    // would move b from the third place to the second, and the walk would step past it.
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, nullptr, [this](const EventPayload&) {
        ManagerEvent::RemoveEvent(EventCMD::EVENT_GAME_OVER, a, &Listener::OnOther);
    });
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, b, &Listener::OnOther);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER);
    EXPECT_EQ(b->got, std::vector<int>{-1});
}

TEST_F(BusTest, ARegistrationWhoseOwnerDiedIsNeverInvoked) {
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, a, &Listener::OnInt);
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, b, &Listener::OnInt);
    engine::Destroy(a->gameObject());  // outside a frame: gone at once, memory too
    // The component went with its object, so the pointer must not be used again.
    a = nullptr;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, 5);
    EXPECT_EQ(b->got, std::vector<int>{5});
    // The registration of the destroyed owner is not counted either, which leaves only b.
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_ENEMY_DIE), 1u);
}

TEST_F(BusTest, ClearEmptiesEverythingAndResetsTheTimeScale) {
    ManagerGame::TIME_SCALE() = 0.25f;
    ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, a, &Listener::OnInt);
    // Only queued, not delivered, so at the time of Clear there is a listener, a waiting event, a
    // waiting action and a changed time scale to undo.
    ManagerEvent::RaiseEventOnMainThread(EventCMD::EVENT_ENEMY_DIE, 1);
    ManagerGame::QueueAction([] {});
    ManagerGame::Clear();
    // Raised directly, so an empty got shows that the listener itself is gone and not just the
    // queued event.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, 2);
    EXPECT_TRUE(a->got.empty());
    EXPECT_EQ(ManagerGame::TIME_SCALE(), 1.0f);
    EXPECT_EQ(ManagerGame::PendingActions(), 0u);
    EXPECT_EQ(ManagerGame::PendingEvents(), 0u);
}

TEST_F(BusTest, AThrowingListenerStopsThatRaiseAndReachesTheSender) {
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, nullptr,
                           [](const EventPayload&) { throw std::runtime_error("boom"); });
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, a, &Listener::OnOther);
    // The exception leaves RaiseEvent itself, so the caller has to handle it, and a, registered
    // second, is not reached.
    EXPECT_THROW(ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START), std::runtime_error);
    EXPECT_TRUE(a->got.empty());
    ManagerEvent::RemoveEventsOf(nullptr);
    // The throwing lambda has to go before the next raise, or that one would throw too; a is then
    // registered afresh.
    ManagerEvent::RemoveEvent(EventCMD::EVENT_GAME_START);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, a, &Listener::OnOther);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    EXPECT_EQ(a->got, std::vector<int>{-1}) << "the bus is usable after a throw";
}

}  // namespace
