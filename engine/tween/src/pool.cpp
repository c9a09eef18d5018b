/*
 * Hands out tween slots and recycles them. Acquire gives a slot from the free list and an id
 * holding its index and generation, and Find accepts an id only while both still match a live
 * record. Ending takes two steps: Retire makes the ids stale at once, and ReleaseRetired later
 * clears the slots and frees them, so a record's contents outlive its death for a while.
 */
#include "engine/core/log.h"
#include "tween_state.h"

namespace engine::tween_detail {
namespace {

// Empties a slot but keeps its vectors' memory, so reusing it allocates nothing.
void ClearRecord(TweenRecord& r) {
    auto path = std::move(r.path);
    auto distance = std::move(r.pathDistance);
    auto entries = std::move(r.entries);
    path.clear();
    distance.clear();
    entries.clear();
    const uint32_t generation = r.generation;
    r = TweenRecord{};
    // Must survive the reset, or ids from earlier uses of the slot could match again.
    r.generation = generation;
    r.path = std::move(path);
    r.pathDistance = std::move(distance);
    r.entries = std::move(entries);
}

}  // namespace

TweenSystem::State* CurrentState() {
    TweenSystem* system = TweenSystem::Current();
    return system ? &system->state() : nullptr;
}

// Installs the tween system on first use if an engine is running but has none yet.
TweenSystem::State* StateForNewTween() {
    if (TweenSystem::State* s = CurrentState()) return s;
    if (Engine* engine = Engine::Current()) return &InstallTweens(*engine)->state();
    Log::Error("tween: no engine is running; the tween is ignored");
    return nullptr;
}

TweenRecord* Find(TweenSystem::State& s, TweenId id) {
    // Generation 0 marks an id that names no tween, as in a sequence's callback entries.
    if (id.generation == 0 || id.index >= s.capacity()) return nullptr;
    TweenRecord& r = s.at(id.index);
    if (!r.inUse || r.killed || r.generation != id.generation) return nullptr;
    return &r;
}

TweenRecord* Find(TweenId id) {
    TweenSystem::State* s = CurrentState();
    return s ? Find(*s, id) : nullptr;
}

TweenId Acquire(TweenSystem::State& s, bool isSequence) {
    if (s.freeSlots.empty()) {
        const auto base = static_cast<uint32_t>(s.capacity());
        s.chunks.push_back(std::make_unique<std::array<TweenRecord, TweenSystem::State::kChunk>>());
        s.freeSlots.reserve(s.capacity());
        s.running.reserve(s.capacity());
        s.toRelease.reserve(s.capacity());
        // Pushed in reverse, so the lowest index is at the back and is handed out first.
        for (uint32_t i = TweenSystem::State::kChunk; i-- > 0;) s.freeSlots.push_back(base + i);
    }
    const uint32_t index = s.freeSlots.back();
    s.freeSlots.pop_back();
    TweenRecord& r = s.at(index);
    r.inUse = true;
    r.isSequence = isSequence;
    // The sequence's ease bends the time of all its children, so it starts out neutral.
    if (isSequence) r.ease = Ease::Linear;
    const TweenId id{index, r.generation};
    s.running.push_back(id);
    return id;
}

void Retire(TweenSystem::State& s, uint32_t index) {
    TweenRecord& r = s.at(index);
    if (!r.inUse || r.killed) return;
    r.killed = true;
    // Skips 0 on wrap-around, as Find rejects that generation.
    if (++r.generation == 0) r.generation = 1;
    s.toRelease.push_back(index);
    // Children go with their sequence, without their OnKill. The record is already marked, and
    // Find skips children that ended earlier.
    for (const SequenceEntry& e : r.entries)
        if (e.child.generation != 0 && Find(s, e.child)) Retire(s, e.child.index);
}

void ReleaseRetired(TweenSystem::State& s) {
    // Clearing runs the callbacks' destructors, which could retire more; go by index.
    for (size_t i = 0; i < s.toRelease.size(); ++i) {
        const uint32_t index = s.toRelease[i];
        ClearRecord(s.at(index));
        // Freed only after clearing, so a tween made by a destructor cannot land in a half-cleared
        // slot.
        s.freeSlots.push_back(index);
    }
    s.toRelease.clear();
}

}  // namespace engine::tween_detail
