/*
 * Builds sequences by placing tweens and callbacks on a timeline. The handle methods go through
 * OpenSequence, directly or by Place and PlaceCallback, so changes stop once the sequence has
 * started. Each placement can extend `duration`, which is where the next append lands, while
 * `lastPlacedAt` remembers the start of the latest tween for Join.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/log.h"
#include "timeline.h"
#include "tween_state.h"

namespace engine {
namespace {

using namespace tween_detail;

// A sequence can be built until it first plays.
TweenRecord* OpenSequence(TweenSystem::State& s, TweenId id) {
    TweenRecord* r = Find(s, id);
    if (!r || !r->isSequence) return nullptr;
    if (r->started) {
        Log::Error("tween: a sequence cannot change once it has started");
        return nullptr;
    }
    return r;
}

// Walks up the parent links from `index`. Finding `candidate` there means that adding it would
// close a loop, and walks and recursive kills would not end.
bool IsAncestorOrSelf(TweenSystem::State& s, uint32_t candidate, uint32_t index) {
    for (uint32_t i = index; i != kNoParent; i = s.at(i).parent)
        if (i == candidate) return true;
    return false;
}

// Either id being stale makes this a silent no-op; a tween that is already owned or started is
// refused with an error.
void Place(TweenId sequence, TweenId tween, float at, bool join) {
    TweenSystem::State* s = CurrentState();
    if (!s) return;
    TweenRecord* seq = OpenSequence(*s, sequence);
    TweenRecord* child = Find(*s, tween);
    if (!seq || !child) return;
    if (child->parent != kNoParent || child->started || IsAncestorOrSelf(*s, tween.index, sequence.index)) {
        Log::Error("tween: only a fresh tween that belongs to no sequence can be added to one");
        return;
    }
    if (join) at = seq->lastPlacedAt;
    at = std::max(0.0f, at);
    child->parent = sequence.index;
    seq->entries.push_back(SequenceEntry{tween, at, {}});
    // A child at 2 with delay 1 and two loops of 3 ends at 9; a shorter one leaves the duration
    // alone. An endless child counts as one loop.
    seq->duration = std::max(seq->duration, at + FullDuration(*child));
    seq->lastPlacedAt = at;
}

// Leaves lastPlacedAt alone, so a Join after a callback still lines up with the last tween.
void PlaceCallback(TweenId sequence, float at, std::function<void()> callback, bool atEnd) {
    TweenSystem::State* s = CurrentState();
    TweenRecord* seq = s ? OpenSequence(*s, sequence) : nullptr;
    if (!seq) return;
    if (atEnd) at = seq->duration;
    at = std::max(0.0f, at);
    // The empty id tells Seek that this entry is a callback and not a child.
    seq->entries.push_back(SequenceEntry{TweenId{}, at, std::move(callback)});
    seq->duration = std::max(seq->duration, at);
}

}  // namespace

// Reads the end before placing; Place does the check for a started sequence.
SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
    if (TweenRecord* seq = Find(id_)) Place(id_, tween.id(), seq->duration, false);
    return *this;
}

SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
    // The time passed here is ignored, as joining takes lastPlacedAt.
    Place(id_, tween.id(), 0.0f, true);
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float seconds, TweenHandle tween) {
    Place(id_, tween.id(), seconds, false);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    TweenSystem::State* s = CurrentState();
    // No entry is stored: the gap exists only as extra duration, before the next append or at the
    // end.
    if (TweenRecord* seq = s ? OpenSequence(*s, id_) : nullptr) seq->duration += std::max(0.0f, seconds);
    return *this;
}

// Shifts everything already placed. Prepending 1 to entries at 0 and 2 moves them to 1 and 3;
// lastPlacedAt moves too, so a later Join still matches its tween.
SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    TweenSystem::State* s = CurrentState();
    TweenRecord* seq = s ? OpenSequence(*s, id_) : nullptr;
    if (!seq) return *this;
    seconds = std::max(0.0f, seconds);
    for (SequenceEntry& e : seq->entries) e.at += seconds;
    seq->duration += seconds;
    seq->lastPlacedAt += seconds;
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    PlaceCallback(id_, 0.0f, std::move(callback), true);
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float seconds, std::function<void()> callback) {
    PlaceCallback(id_, seconds, std::move(callback), false);
    return *this;
}

namespace Tween {
// Without an engine the returned handle is empty, and the building calls on it do nothing.
SequenceHandle Sequence() {
    TweenSystem::State* s = StateForNewTween();
    return s ? SequenceHandle(Acquire(*s, true)) : SequenceHandle();
}
}  // namespace Tween

}  // namespace engine
