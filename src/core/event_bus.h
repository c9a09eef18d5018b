#pragma once
// The running engine's event bus (an engine-local): one list of listeners per command, so a raise
// visits only its own. Listeners run at once, on the sender's thread, in registration order; one
// registered during a raise of its command runs in that raise; removals during a raise take effect
// after it (a removed listener is not called); a registration whose owner was destroyed is never
// invoked and is dropped.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "core/my_event.h"

namespace Brasswick {

class EventBus {
public:
    // Ignored when it has no callback, or when it has an identity already registered for its command.
    void Add(MyEvent e);
    // `payload` is handed to every listener as is (its command is already stamped by the caller).
    void Raise(EventCMD cmd, const EventPayload& payload);

    void RemoveMatching(EventCMD cmd, const ListenerKey& key);
    void RemoveAll(EventCMD cmd);
    void RemoveOwner(engine::ObjectId owner);
    void Clear();

    size_t CountFor(EventCMD cmd) const;
    // How many times Clear ran.
    uint64_t clearCount() const { return clearCount_; }
    // Every live registration, command by command, in registration order (a copy, for inspection).
    const std::deque<MyEvent>& Snapshot();

private:
    struct Lane {
        // A deque: listeners registered during a raise are appended without moving the others, so
        // the walk calls each callback in place instead of copying it (a copy may allocate).
        std::deque<MyEvent> list;
        std::vector<bool> removed;  // parallel to list; removals during a raise wait for its end
        int raising = 0;
        bool dirty = false;
    };
    struct RaiseScope;

    Lane* LaneOf(EventCMD cmd);
    static void Compact(Lane& lane);
    static void MarkRemoved(Lane& lane, size_t i);

    std::array<Lane, kEventCmdCount> lanes_;
    std::deque<MyEvent> snapshot_;
    uint64_t clearCount_ = 0;
};

}  // namespace Brasswick
