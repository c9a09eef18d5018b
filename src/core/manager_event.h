#pragma once
// The process-wide event bus. Listeners run at once, on the sender's thread, in the order they
// registered. Registrations are tied to their owner: once it is destroyed they are never invoked.
#include <deque>
#include <vector>

#include "core/my_event.h"
#include "engine/core/object.h"

namespace Brasswick {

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

    static void RaiseEvent(EventCMD cmd, const EventPayload& payload = {});
    // Queued for the main thread; raised during the next frame step. Callable from any thread.
    static void RaiseEventOnMainThread(EventCMD cmd, EventPayload payload = {});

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

    // Live registrations, in order (dead owners' entries are left out).
    static size_t CountFor(EventCMD cmd);
    static const std::deque<MyEvent>& listEvent();

private:
    static void Add(MyEvent e);
    static void RemoveMatching(EventCMD cmd, const ListenerKey& key);
};

}  // namespace Brasswick
