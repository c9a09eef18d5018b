/*
 * Keeps listeners in one process-wide list and calls them synchronously when their command is
 * raised. Removal only marks an entry; Compact erases marked and dead-owner entries once no raise
 * is running, so indices held by a walk stay valid. The list has no lock, so other threads go
 * through RaiseEventOnMainThread, which hands the event to ManagerGame's queue.
 */
#include "core/manager_event.h"

#include <algorithm>
#include <deque>

#include "core/manager_game.h"

namespace Brasswick {
namespace {
struct Bus {
    // A deque: listeners registered during a raise are appended without moving the others, so
    // the walk calls each callback in place instead of copying it (a copy may allocate).
    std::deque<MyEvent> list;
    std::vector<bool> removed;  // parallel to list; removals during a raise wait for its end
    // A depth count, not a flag: a callback may raise another event, and only the outermost raise
    // may compact.
    int raising = 0;
    bool dirty = false;
};
Bus& bus() {
    static Bus b;
    return b;
}

// Shifts survivors forward in registration order. With A, B, C and B marked, C moves to slot 1, w
// ends at 2 and the tail is erased; the flags are then reset to the same length.
void Compact(Bus& b) {
    if (b.raising > 0 || !b.dirty) return;
    size_t w = 0;
    for (size_t r = 0; r < b.list.size(); ++r) {
        if (b.removed[r] || !b.list[r].OwnerAlive()) continue;
        if (w != r) b.list[w] = std::move(b.list[r]);
        ++w;
    }
    b.list.erase(b.list.begin() + static_cast<std::ptrdiff_t>(w), b.list.end());
    b.removed.assign(w, false);
    b.dirty = false;
}

// The callback object is left intact because it may be the one executing, as when a listener
// removes itself.
void Remove(Bus& b, size_t i) {
    b.removed[i] = true;
    b.dirty = true;
}

struct RaiseScope {
    Bus& b;
    explicit RaiseScope(Bus& bus) : b(bus) { ++b.raising; }
    ~RaiseScope() {
        --b.raising;
        Compact(b);
    }
};
}  // namespace

void ManagerEvent::Add(MyEvent e) {
    Bus& b = bus();
    if (!e.callBack) return;
    // Lambda registrations carry no method type and skip this check. A dead owner's entry doesn't
    // count as a duplicate either.
    if (e.key.type) {
        for (size_t i = 0; i < b.list.size(); ++i)
            if (!b.removed[i] && b.list[i].CMD == e.CMD && b.list[i].key.Matches(e.key) && b.list[i].OwnerAlive())
                return;
    }
    b.list.push_back(std::move(e));
    b.removed.push_back(false);
    // A dead owner's entries are dropped now and then, so the list does not grow across scenes.
    if (b.raising == 0 && b.list.size() % 64 == 0) {
        // An owner's death sets no flag, so the sweep at sizes 64, 128 and so on has to force one.
        b.dirty = true;
        Compact(b);
    }
}

void ManagerEvent::RegEvent(EventCMD cmd, void (*function)(const EventPayload&)) {
    if (!function) return;
    MyEvent e(cmd, EventCallback(function));
    // Free functions use an empty owner id; RemoveEvent must build the identical key to find them.
    e.key = ListenerKey::Of(engine::ObjectId{}, function);
    Add(std::move(e));
}

void ManagerEvent::RegEvent(EventCMD cmd, engine::Object* owner, EventCallback callback) {
    if (!callback) return;
    MyEvent e(cmd, std::move(callback));
    if (owner) {
        e.key.owner = owner->id();
        e.hasOwner = true;
    }
    Add(std::move(e));
}

void ManagerEvent::RaiseEvent(EventCMD cmd, const EventPayload& payload) {
    Bus& b = bus();
    RaiseScope scope(b);
    // The length is read before each step: listeners registered during the walk run in it too.
    for (size_t i = 0; i < b.list.size(); ++i) {
        if (b.removed[i] || b.list[i].CMD != cmd) continue;
        // Tested just before each call, since an earlier listener in this walk may have destroyed
        // the owner.
        if (!b.list[i].OwnerAlive()) {
            Remove(b, i);
            continue;
        }
        b.list[i].callBack(payload);
    }
}

void ManagerEvent::RaiseEventOnMainThread(EventCMD cmd, EventPayload payload) {
    ManagerGame::QueueEvent(MyEvent(cmd, std::move(payload)));
}

void ManagerEvent::RemoveMatching(EventCMD cmd, const ListenerKey& key) {
    Bus& b = bus();
    for (size_t i = 0; i < b.list.size(); ++i)
        if (!b.removed[i] && b.list[i].CMD == cmd && b.list[i].key.Matches(key)) Remove(b, i);
    Compact(b);
}

void ManagerEvent::RemoveEvent(EventCMD cmd, void (*function)(const EventPayload&)) {
    RemoveMatching(cmd, ListenerKey::Of(engine::ObjectId{}, function));
}

void ManagerEvent::RemoveEvent(EventCMD cmd) {
    Bus& b = bus();
    for (size_t i = 0; i < b.list.size(); ++i)
        if (!b.removed[i] && b.list[i].CMD == cmd) Remove(b, i);
    Compact(b);
}

void ManagerEvent::RemoveEventsOf(const engine::Object* owner) {
    if (!owner) return;
    Bus& b = bus();
    for (size_t i = 0; i < b.list.size(); ++i)
        if (!b.removed[i] && b.list[i].hasOwner && b.list[i].key.owner == owner->id()) Remove(b, i);
    Compact(b);
}

void ManagerEvent::ClearEvent() {
    Bus& b = bus();
    // Marks instead of clearing the deque, so calling this from a listener is possible; later
    // listeners of that raise are then skipped.
    for (size_t i = 0; i < b.list.size(); ++i) Remove(b, i);
    Compact(b);
}

size_t ManagerEvent::CountFor(EventCMD cmd) {
    const Bus& b = bus();
    size_t n = 0;
    // Tests each entry because marked or dead ones can remain until the next compaction.
    for (size_t i = 0; i < b.list.size(); ++i)
        if (!b.removed[i] && b.list[i].CMD == cmd && b.list[i].OwnerAlive()) ++n;
    return n;
}

const std::deque<MyEvent>& ManagerEvent::listEvent() {
    Bus& b = bus();
    // Forces a sweep for dead owners. During a raise Compact returns early, so the list may still
    // hold marked entries.
    b.dirty = true;
    Compact(b);
    return b.list;
}

}  // namespace Brasswick
