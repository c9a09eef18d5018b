#pragma once
// The game's event bus, as the game calls it: facades over the running engine's EventBus. Listeners
// run at once, on the sender's thread, in the order they registered. Registrations are tied to
// their owner: once it is destroyed they are never invoked.
//
// A raise is checked against the command's payload type (core/event_payload_types.h): with a
// constant command and a typed payload the check is done by the compiler; a payload that was
// already wrapped (an EventPayload, say from the main-thread queue) is checked when it is raised,
// and a mismatch is logged and not delivered.
#include <any>
#include <cstdint>
#include <deque>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/my_event.h"
#include "engine/core/object.h"

namespace Brasswick {

// Not constexpr on purpose: the compiler names it when a raise does not fit the payload table.
void PayloadTypeDoesNotMatchTheCommand();

// A command fixed at compile time that carries V (void: nothing), checked against the table.
template <class V>
struct CommandCarrying {
    consteval CommandCarrying(EventCMD c) : cmd(c) {  // NOLINT: implicit, the call reads as usual
        if (!EventCarries<V>(c)) PayloadTypeDoesNotMatchTheCommand();
    }
    EventCMD cmd;
};

template <class A>
concept WrappedPayload = std::is_base_of_v<std::any, std::remove_cvref_t<A>>;

class ManagerEvent {
public:
    // A method of a live object; registering the same object and method twice is ignored.
    template <class T>
    static void RegEvent(EventCMD cmd, T* owner, void (T::*method)(const EventPayload&)) {
        if (!owner || !method) return;
        MyEvent e(cmd, EventCallback([owner, method](const EventPayload& p) { (owner->*method)(p); }));
        e.key = ListenerKey::Of(owner->id(), method);
        e.hasOwner = true;
        Add(std::move(e));
    }
    // A free function; registering it twice is ignored.
    static void RegEvent(EventCMD cmd, void (*function)(const EventPayload&));
    // A lambda owned by an object (or by nobody when owner is null); never a duplicate of another.
    static void RegEvent(EventCMD cmd, engine::Object* owner, EventCallback callback);

    // No payload (the null argument), whatever the command carries.
    static void RaiseEvent(CommandCarrying<void> cmd);
    // A typed payload: it must be the table's type, by value or by pointer.
    template <class P>
        requires(!WrappedPayload<P>)
    static void RaiseEvent(std::type_identity_t<CommandCarrying<std::remove_cvref_t<P>>> cmd, P&& payload) {
        Raise(cmd.cmd, EventPayload(std::forward<P>(payload), cmd.cmd));
    }
    // An already wrapped payload (or any command only known at run time): checked here.
    template <WrappedPayload A>
    static void RaiseEvent(EventCMD cmd, const A& payload) {
        if constexpr (std::is_base_of_v<EventPayload, A>)
            RaiseChecked(cmd, payload);
        else
            RaiseChecked(cmd, EventPayload(payload));
    }

    // Queued for the main thread; raised during the next frame step. Callable from any thread.
    static void RaiseEventOnMainThread(CommandCarrying<void> cmd);
    template <class P>
        requires(!WrappedPayload<P>)
    static void RaiseEventOnMainThread(std::type_identity_t<CommandCarrying<std::remove_cvref_t<P>>> cmd,
                                       P&& payload) {
        Queue(cmd.cmd, EventPayload(std::forward<P>(payload), cmd.cmd));
    }
    template <WrappedPayload A>
    static void RaiseEventOnMainThread(EventCMD cmd, const A& payload) {
        EventPayload p = Wrap(payload);
        if (Fits(cmd, p)) Queue(cmd, std::move(p));
    }

    template <class T>
    static void RemoveEvent(EventCMD cmd, T* owner, void (T::*method)(const EventPayload&)) {
        if (!owner) return;
        RemoveMatching(cmd, ListenerKey::Of(owner->id(), method));
    }
    static void RemoveEvent(EventCMD cmd, void (*function)(const EventPayload&));
    // Every registration of `cmd`.
    static void RemoveEvent(EventCMD cmd);
    // Every registration of this owner, whatever the command.
    static void RemoveEventsOf(const engine::Object* owner);
    static void ClearEvent();
    // How many times the bus was cleared. A direct route (a shot to its pool, a hit to its group)
    // set up before the last clear is off, as the registration it stands for would be.
    static uint64_t ClearCount();

    // Live registrations (dead owners' entries are left out).
    static size_t CountFor(EventCMD cmd);
    // Every live registration, command by command, each command's in registration order.
    static const std::deque<MyEvent>& listEvent();

    // Whether `payload` fits `cmd` by the table; logs the mismatch (command and both types) if not.
    static bool Fits(EventCMD cmd, const EventPayload& payload);

private:
    static EventPayload Wrap(const EventPayload& p) { return p; }
    static EventPayload Wrap(const std::any& p) { return EventPayload(p); }
    static void Add(MyEvent e);
    static void Raise(EventCMD cmd, const EventPayload& payload);
    static void RaiseChecked(EventCMD cmd, const EventPayload& payload);
    static void Queue(EventCMD cmd, EventPayload payload);
    static void RemoveMatching(EventCMD cmd, const ListenerKey& key);
};

}  // namespace Brasswick
