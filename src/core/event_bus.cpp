/*
 * Delivers a raised command to the listeners in its lane, walking them by index while callbacks
 * may add or remove entries. Removal only marks an entry; Compact later drops the marked ones and
 * those with dead owners, and waits until no raise of that lane is running. Thus indexes stay
 * valid during a walk, and list and removed must keep the same length.
 */
#include "core/event_bus.h"

namespace Brasswick {

// Counts the raises under way in a lane and tidies up on every way out, exceptions included. If a
// listener raises its own command again, raising goes to 2 and the inner end leaves 1, so Compact
// does nothing until the outer walk ends.
struct EventBus::RaiseScope {
    Lane& lane;
    explicit RaiseScope(Lane& l) : lane(l) { ++lane.raising; }
    ~RaiseScope() {
        --lane.raising;
        Compact(lane);
    }
};

EventBus::Lane* EventBus::LaneOf(EventCMD cmd) {
    const auto i = static_cast<int>(cmd);
    return i >= 0 && i < kEventCmdCount ? &lanes_[static_cast<size_t>(i)] : nullptr;
}

void EventBus::Compact(Lane& lane) {
    if (lane.raising > 0 || !lane.dirty) return;
    size_t w = 0;
    for (size_t r = 0; r < lane.list.size(); ++r) {
        // Closes gaps without changing the order: with A, B, C and B removed, A stays, C moves to
        // index 1, w ends at 2 and the tail is erased.
        if (lane.removed[r] || !lane.list[r].OwnerAlive()) continue;
        if (w != r) lane.list[w] = std::move(lane.list[r]);
        ++w;
    }
    lane.list.erase(lane.list.begin() + static_cast<std::ptrdiff_t>(w), lane.list.end());
    lane.removed.assign(w, false);
    lane.dirty = false;
}

void EventBus::MarkRemoved(Lane& lane, size_t i) {
    lane.removed[i] = true;
    lane.dirty = true;
}

void EventBus::Add(MyEvent e) {
    Lane* lane = LaneOf(e.CMD);
    if (!lane || !e.callBack) return;
    if (e.key.type) {
        // An entry whose owner died is no duplicate, so the same key can register again. A null
        // key.type skips this check.
        for (size_t i = 0; i < lane->list.size(); ++i)
            if (!lane->removed[i] && lane->list[i].key.Matches(e.key) && lane->list[i].OwnerAlive()) return;
    }
    lane->list.push_back(std::move(e));
    lane->removed.push_back(false);
    // A dead owner's entries are dropped now and then, so a list does not grow across scenes.
    if (lane->raising == 0 && lane->list.size() % 64 == 0) {
        // Dead owners are not marked beforehand, so without this Compact could return at once.
        lane->dirty = true;
        Compact(*lane);
    }
}

void EventBus::Raise(EventCMD cmd, const EventPayload& payload) {
    Lane* lane = LaneOf(cmd);
    if (!lane) return;
    RaiseScope scope(*lane);
    // The length is read before each step: listeners registered during the walk run in it too.
    for (size_t i = 0; i < lane->list.size(); ++i) {
        if (lane->removed[i]) continue;
        if (!lane->list[i].OwnerAlive()) {
            MarkRemoved(*lane, i);
            continue;
        }
        lane->list[i].callBack(payload);
    }
}

void EventBus::RemoveMatching(EventCMD cmd, const ListenerKey& key) {
    Lane* lane = LaneOf(cmd);
    if (!lane) return;
    for (size_t i = 0; i < lane->list.size(); ++i)
        if (!lane->removed[i] && lane->list[i].key.Matches(key)) MarkRemoved(*lane, i);
    Compact(*lane);
}

void EventBus::RemoveAll(EventCMD cmd) {
    Lane* lane = LaneOf(cmd);
    if (!lane) return;
    for (size_t i = 0; i < lane->list.size(); ++i)
        if (!lane->removed[i]) MarkRemoved(*lane, i);
    Compact(*lane);
}

void EventBus::RemoveOwner(engine::ObjectId owner) {
    for (Lane& lane : lanes_) {
        for (size_t i = 0; i < lane.list.size(); ++i)
            if (!lane.removed[i] && lane.list[i].hasOwner && lane.list[i].key.owner == owner) MarkRemoved(lane, i);
        Compact(lane);
    }
}

void EventBus::Clear() {
    ++clearCount_;
    for (Lane& lane : lanes_) {
        for (size_t i = 0; i < lane.list.size(); ++i) MarkRemoved(lane, i);
        Compact(lane);
    }
}

size_t EventBus::CountFor(EventCMD cmd) const {
    const auto c = static_cast<int>(cmd);
    if (c < 0 || c >= kEventCmdCount) return 0;
    const Lane& lane = lanes_[static_cast<size_t>(c)];
    size_t n = 0;
    for (size_t i = 0; i < lane.list.size(); ++i)
        if (!lane.removed[i] && lane.list[i].OwnerAlive()) ++n;
    return n;
}

const std::deque<MyEvent>& EventBus::Snapshot() {
    snapshot_.clear();
    for (Lane& lane : lanes_) {
        // Forced so that dead owners are dropped too. A lane in the middle of a raise is not
        // compacted, hence the removed test below.
        lane.dirty = true;
        Compact(lane);
        for (size_t i = 0; i < lane.list.size(); ++i)
            if (!lane.removed[i]) snapshot_.push_back(lane.list[i]);
    }
    return snapshot_;
}

}  // namespace Brasswick
