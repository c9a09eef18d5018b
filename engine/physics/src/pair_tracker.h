#pragma once
// Overlapping pairs from one step to the next. Each step the finder lists the pairs it sees; the
// tracker compares them with the last step's and produces exits, enters and stays, the live pairs
// kept in the order of their first contact. Vectors are reused: no allocation once warm.
#include <cstdint>
#include <vector>

#include "engine/core/handle.h"
#include "engine/physics/collider.h"

namespace engine::physics_detail {

enum class PairEventKind : uint8_t { Enter, Stay, Exit };

// One side of a pair: the collider and the registration it had when the pair began. A collider
// turned off and on again is a new registration, so its old pairs end rather than carry on.
struct PairSide {
    Handle<Collider> collider;
    uint32_t serial = 0;
};

struct FoundPair {
    uint64_t key = 0;  // lower serial in the high half
    Collider* first = nullptr;
    Collider* second = nullptr;
    uint32_t firstSerial = 0, secondSerial = 0;
    uint32_t data = 0;  // index into the finder's own side table
    bool stays = true;  // someone on either side hears stays; otherwise the pair's stays are skipped
};

struct PairEvent {
    PairEventKind kind = PairEventKind::Enter;
    PairSide first;
    PairSide second;
    uint32_t data = 0;
};

inline uint64_t PairKey(uint32_t serialA, uint32_t serialB) {
    const uint32_t lo = serialA < serialB ? serialA : serialB;
    const uint32_t hi = serialA < serialB ? serialB : serialA;
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

// A side counts while its collider is alive and still in the registration the pair began with.
bool Participating(const PairSide& side);

class PairTracker {
public:
    std::vector<FoundPair>& found() { return found_; }
    // Fills `out` (cleared first) with exits, then enters, then (with `stays`) the stays of the
    // pairs found with their `stays` flag set.
    void Diff(std::vector<PairEvent>& out, bool stays);
    size_t liveCount() const { return order_.size(); }
    void Clear();

private:
    struct LivePair {
        uint64_t key = 0;
        PairSide first;
        PairSide second;
    };
    // What each step writes about a live pair, by slot, apart from the pair itself: a step reads
    // and writes these for every live pair, and a dense array of them stays in cache.
    struct PairMark {
        uint32_t seenInDiff = 0;  // the last Diff whose found pairs held it
        uint32_t data = 0;
        bool stays = true;
    };
    // A place of the table: key and slot side by side, so that a probe reads one cache line.
    struct TableEntry {
        uint64_t key = 0;
        uint32_t slot = 0;
    };
    // Live pairs by key, kept from step to step: open addressing over a power-of-two table with
    // linear probing (key 0 is never a pair and marks a free place). Most pairs last many steps,
    // so each step only looks up what it found instead of indexing it all anew.
    int64_t Find(uint64_t key) const;
    void Insert(uint64_t key, uint32_t slot);
    void Erase(uint64_t key);
    void Rehash(size_t size);
    uint32_t NewSlot();

    std::vector<FoundPair> found_;
    std::vector<LivePair> slots_;       // stable places of live pairs, reused through freeSlots_
    std::vector<PairMark> marks_;       // by slot, beside slots_
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> order_, nextOrder_;  // live slots in first-contact order
    std::vector<TableEntry> table_;
    size_t tableMask_ = 0;
    size_t tableUsed_ = 0;
    std::vector<uint32_t> fresh_;
    std::vector<PairEvent> stays_;
    uint32_t diffs_ = 0;
};

}  // namespace engine::physics_detail
