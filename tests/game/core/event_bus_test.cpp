// The bus keeps one list per command: a raise sees only its own listeners, nested raises keep the
// same rules as a single one, and every payload is checked against the command's declared type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/payload_as.h"
#include "combat/projectile_data.h"
#include "core/event_payload_types.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine/core/game_object.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

// The tests raise all three with an int, so the same listeners can serve any of them and the
// number in the log tells the raises apart.
constexpr EventCMD kA = EventCMD::EVENT_ENEMY_DIE;
constexpr EventCMD kB = EventCMD::EVENT_BOSS_DIE;
constexpr EventCMD kC = EventCMD::EVENT_PILE_DESTROYED;

// A listener with an owner, which lets a test remove it by owner or by method. It writes through
// log without a check, so log must be set before an event arrives; Make does that.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnEvent(const EventPayload& p) {
        // A payload that is not an int gives null and is logged as a dash, while 3 sent to a
        // recorder named r gives "r:3".
        const int* v = PayloadIf<int>(p);
        log->push_back(name + ":" + (v ? std::to_string(*v) : std::string("-")));
    }
};

// All listeners write to one log, so its order shows how their calls interleave across commands
// and nested raises.
class EventBusTest : public testing_support::EngineTest {
protected:
    Recorder* Make(const std::string& name) {
        auto* r = engine::GameObject::Create(name)->AddComponent<Recorder>();
        r->log = &log;
        r->name = name;
        return r;
    }
    // A lambda listener that logs `name` with the payload.
    void Listen(EventCMD cmd, const std::string& name) {
        // The name is captured by value because the callback outlives this call; the log is
        // reached through the fixture.
        ManagerEvent::RegEvent(cmd, nullptr, [this, name](const EventPayload& p) {
            const int* v = PayloadIf<int>(p);
            log.push_back(name + ":" + (v ? std::to_string(*v) : std::string("-")));
        });
    }
    std::vector<std::string> log;
};

TEST_F(EventBusTest, ARaiseReachesOnlyItsCommandsListenersInTheirOrder) {
    // The commands are mixed as a, b, a, c, b, so each raise has to keep its own listeners' order
    // without running the ones registered in between.
    Listen(kA, "a1");
    Listen(kB, "b1");
    Listen(kA, "a2");
    Listen(kC, "c1");
    Listen(kB, "b2");
    ManagerEvent::RaiseEvent(kB, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"b1:2", "b2:2"}));
    log.clear();
    ManagerEvent::RaiseEvent(kA, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1:1", "a2:1"}));
    EXPECT_EQ(ManagerEvent::CountFor(kA), 2u);
    EXPECT_EQ(ManagerEvent::CountFor(kB), 2u);
    EXPECT_EQ(ManagerEvent::CountFor(kC), 1u);
}

TEST_F(EventBusTest, RemovingOrClearingOneCommandLeavesTheOthersAlone) {
    Recorder* r = Make("r");
    ManagerEvent::RegEvent(kA, r, &Recorder::OnEvent);
    ManagerEvent::RegEvent(kB, r, &Recorder::OnEvent);
    ManagerEvent::RegEvent(kC, r, &Recorder::OnEvent);
    ManagerEvent::RemoveEvent(kA);
    // One removal names only the command and the other also the owner and method; neither may
    // reach kC, so 3 is the only number logged.
    ManagerEvent::RemoveEvent(kB, r, &Recorder::OnEvent);
    ManagerEvent::RaiseEvent(kA, 1);
    ManagerEvent::RaiseEvent(kB, 2);
    ManagerEvent::RaiseEvent(kC, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"r:3"}));
    // The same owner and method on another command is not a duplicate.
    ManagerEvent::RegEvent(kA, r, &Recorder::OnEvent);
    ManagerEvent::RegEvent(kA, r, &Recorder::OnEvent);
    EXPECT_EQ(ManagerEvent::CountFor(kA), 1u);
    // Goes by owner across commands: r is still on kA and kC here, and both registrations go.
    ManagerEvent::RemoveEventsOf(r);
    EXPECT_EQ(ManagerEvent::CountFor(kA) + ManagerEvent::CountFor(kC), 0u);
}

TEST_F(EventBusTest, ANestedRaiseOfTheSameCommandRunsAllItsListenersThenTheOuterWalkGoesOn) {
    bool nested = false;
    ManagerEvent::RegEvent(kA, nullptr, [&](const EventPayload& p) {
        log.push_back("first:" + std::to_string(*PayloadIf<int>(p)));
        // Without this flag the inner call would raise again and never end.
        if (!nested) {
            nested = true;
            // The inner raise walks the whole list before the outer one moves on, which gives
            // first:2 and second:2 ahead of second:1. Each raise therefore needs a position and a
            // payload of its own.
            ManagerEvent::RaiseEvent(kA, 2);
        }
    });
    Listen(kA, "second");
    ManagerEvent::RaiseEvent(kA, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "first:2", "second:2", "second:1"}));
}

TEST_F(EventBusTest, AListenerRegisteredInANestedRaiseOfAnotherCommandRunsInTheOuterRaise) {
    ManagerEvent::RegEvent(kA, nullptr, [&](const EventPayload&) { ManagerEvent::RaiseEvent(kB, 5); });
    ManagerEvent::RegEvent(kB, nullptr, [&](const EventPayload&) {
        // At this point kA has just the one listener, the one that is raising kB. The new entry
        // lands on the list the outer raise is still walking, so it runs there and logs the outer
        // payload 1, not the 5 of the raise that added it.
        if (ManagerEvent::CountFor(kA) == 1) Listen(kA, "late");
    });
    ManagerEvent::RaiseEvent(kA, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"late:1"}));
}

TEST_F(EventBusTest, ARemovalInANestedRaiseWaitsForTheOuterOneAndTheRemovedIsNotCalled) {
    Recorder* victim = Make("victim");
    bool nested = false;
    ManagerEvent::RegEvent(kA, nullptr, [&](const EventPayload&) {
        // The nested raise of kA calls this listener again; returning here keeps it from
        // registering and raising once more.
        if (nested) return;
        nested = true;
        ManagerEvent::RegEvent(kB, nullptr, [&](const EventPayload&) {
            // The outer raise is still walking kA, so the entry is only marked as removed. Of the
            // three registrations, this lambda, victim and "after", the count already leaves out
            // the marked one.
            ManagerEvent::RemoveEvent(kA, victim, &Recorder::OnEvent);
            EXPECT_EQ(ManagerEvent::CountFor(kA), 2u) << "marked, not counted";
        });
        ManagerEvent::RaiseEvent(kB, 0);
        // In this inner walk the lambda returns at once, victim is passed over and "after" logs 2.
        // The outer walk then goes on, passes over victim as well and logs 1.
        ManagerEvent::RaiseEvent(kA, 2);  // nested: the victim is already out
    });
    ManagerEvent::RegEvent(kA, victim, &Recorder::OnEvent);
    Listen(kA, "after");
    ManagerEvent::RaiseEvent(kA, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"after:2", "after:1"}));
    EXPECT_EQ(ManagerEvent::CountFor(kA), 2u);
}

TEST_F(EventBusTest, TheTableNamesEachCommandsPayload) {
    // Decided while compiling, so a wrong entry stops the build. The declared type is accepted and
    // another is not, while void passes both for a command that declares int and for one that
    // declares nothing.
    static_assert(EventCarries<int>(EventCMD::EVENT_ENEMY_DIE));
    static_assert(!EventCarries<bool>(EventCMD::EVENT_ENEMY_DIE));
    static_assert(EventCarries<void>(EventCMD::EVENT_ENEMY_DIE), "no payload is the null argument");
    static_assert(EventCarries<void>(EventCMD::EVENT_GAME_START));
    static_assert(!EventCarries<int>(EventCMD::EVENT_GAME_START));
    // This command accepts its data both as a value and as a pointer to const.
    static_assert(EventCarries<const ProjectileData*>(EventCMD::EVENT_SPAWN_PROJECTILE));
    static_assert(EventCarries<ProjectileData>(EventCMD::EVENT_SPAWN_PROJECTILE));
    static_assert(!EventCarries<int>(static_cast<EventCMD>(6)), "a retired value is no command");
    struct Row {
        EventCMD cmd;
        const char* name;
        const char* type;
    };
    // The type column holds the words that the error messages of the next tests use, with "none"
    // for a command without a payload.
    for (const Row& row : {Row{EventCMD::EVENT_GAME_OVER, "EVENT_GAME_OVER", "bool"},
                           Row{EventCMD::EVENT_CALCULATE_PRIZE, "EVENT_CALCULATE_PRIZE", "EndGameData"},
                           Row{EventCMD::EVENT_ADD_ALLY, "EVENT_ADD_ALLY", "none"}}) {
        EXPECT_STREQ(EventCmdName(row.cmd), row.name);
        EXPECT_STREQ(EventPayloadSpecOf(row.cmd).type, row.type);
    }
}

TEST_F(EventBusTest, ARaiseOfTheWrongTypeIsLoggedByNameAndNotDelivered) {
    Listen(kA, "a");
    // An EventPayload hides the type of its content until run time, so the check falls to the
    // raise itself, which drops the event before any listener sees it.
    ManagerEvent::RaiseEvent(kA, EventPayload(std::string("3")));
    EXPECT_TRUE(log.empty());
    // The text stops at "std::" because standard libraries spell the full name of std::string
    // differently.
    EXPECT_TRUE(LoggedError("EVENT_ENEMY_DIE carries int but was raised with std::"));
    ManagerEvent::RaiseEventOnMainThread(EventCMD::EVENT_GAME_START, EventPayload(7));
    // The queued path checks when the event is handed in, not when the queue is drained, so
    // nothing is left waiting.
    EXPECT_EQ(ManagerGame::PendingEvents(), 0u);
    EXPECT_TRUE(LoggedError("EVENT_GAME_START carries none but was raised with int"));
    ManagerEvent::RaiseEvent(kA, EventPayload(4));  // the right type by the same path goes through
    EXPECT_EQ(log, std::vector<std::string>{"a:4"});
}

TEST_F(EventBusTest, AListenerReadingTheWrongTypeGetsNothingAndTheErrorNamesBothTypes) {
    const bool* read = nullptr;
    bool called = false;
    // Here the raise is right and the reader is wrong: the listener does run, PayloadAs gives it
    // null, and the error names the command and both types. A listener must therefore test the
    // pointer before using it.
    ManagerEvent::RegEvent(kA, nullptr, [&](const EventPayload& p) {
        called = true;
        read = PayloadAs<bool>(p);
    });
    ManagerEvent::RaiseEvent(kA, 9);
    EXPECT_TRUE(called);
    EXPECT_EQ(read, nullptr);
    EXPECT_TRUE(LoggedError("EVENT_ENEMY_DIE carries int but the listener reads bool"));
}

}  // namespace
