#pragma once
// The tween system's state: the slot pool, the top-level tweens to advance, and the slots to clear.
#include <array>
#include <memory>
#include <vector>

#include "engine/tween/tween_system.h"
#include "tween_record.h"

namespace engine {

struct TweenSystem::State {
    static constexpr uint32_t kChunk = 128;
    std::vector<std::unique_ptr<std::array<tween_detail::TweenRecord, kChunk>>> chunks;
    std::vector<uint32_t> freeSlots;
    std::vector<TweenId> running;      // top-level tweens in start order; stale ids are dropped
    std::vector<uint32_t> toRelease;   // killed slots, cleared after the current update
    bool updating = false;

    tween_detail::TweenRecord& at(uint32_t index) { return (*chunks[index / kChunk])[index % kChunk]; }
    size_t capacity() const { return chunks.size() * kChunk; }
};

namespace tween_detail {

TweenSystem::State* CurrentState();
// Installs the system on the current engine when needed; null without an engine.
TweenSystem::State* StateForNewTween();

// The live record an id names, or null.
TweenRecord* Find(TweenId id);
TweenRecord* Find(TweenSystem::State& s, TweenId id);

// A fresh slot, already listed as running at top level.
TweenId Acquire(TweenSystem::State& s, bool isSequence);
// Makes the id stale at once; the slot (and its children) are cleared after the update.
void Retire(TweenSystem::State& s, uint32_t index);
void ReleaseRetired(TweenSystem::State& s);

}  // namespace tween_detail
}  // namespace engine
