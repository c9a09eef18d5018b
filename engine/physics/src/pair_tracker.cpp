#include "pair_tracker.h"

#include <algorithm>

#include "records.h"

namespace engine::physics_detail {

bool Participating(const PairSide& side) {
    const Collider* c = side.collider.Get();
    if (!c) return false;
    const ColliderRecord* r = RecordAccess::Of(*c);
    return r && r->serial == side.serial;
}

namespace {
size_t HashOf(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 17); }

template <class T>
void GrowTo(std::vector<T>& v, size_t n) {
    if (v.capacity() < n) v.reserve(std::max(n, 2 * v.capacity()));  // by doubling, so growth stops
}
// The place of `key` in a table of `mask + 1` places.
size_t HomeOf(uint64_t key, size_t mask) { return HashOf(key) & mask; }
}  // namespace

int64_t PairTracker::Find(uint64_t key) const {
    if (tableKeys_.empty()) return -1;
    for (size_t h = HomeOf(key, tableMask_);; h = (h + 1) & tableMask_) {
        if (tableKeys_[h] == key) return tableSlots_[h];
        if (tableKeys_[h] == 0) return -1;
    }
}

void PairTracker::Insert(uint64_t key, uint32_t slot) {
    // At most half full, so that probes stay short.
    if ((tableUsed_ + 1) * 2 > tableKeys_.size()) Rehash(std::max<size_t>(64, tableKeys_.size() * 2));
    size_t h = HomeOf(key, tableMask_);
    while (tableKeys_[h] != 0) h = (h + 1) & tableMask_;
    tableKeys_[h] = key;
    tableSlots_[h] = slot;
    ++tableUsed_;
}

// Backward-shift deletion: later entries of the same run move up into the hole when their home
// allows, so that no tombstones are needed and every run stays unbroken.
void PairTracker::Erase(uint64_t key) {
    size_t hole = HomeOf(key, tableMask_);
    while (tableKeys_[hole] != key) {
        if (tableKeys_[hole] == 0) return;
        hole = (hole + 1) & tableMask_;
    }
    for (size_t j = (hole + 1) & tableMask_; tableKeys_[j] != 0; j = (j + 1) & tableMask_) {
        const size_t home = HomeOf(tableKeys_[j], tableMask_);
        // The entry at j may fill the hole unless its home lies cyclically in (hole, j].
        const bool homeAfterHole = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (homeAfterHole) continue;
        tableKeys_[hole] = tableKeys_[j];
        tableSlots_[hole] = tableSlots_[j];
        hole = j;
    }
    tableKeys_[hole] = 0;
    --tableUsed_;
}

void PairTracker::Rehash(size_t size) {
    std::vector<uint64_t> keys(size, 0);
    std::vector<uint32_t> slots(size, 0);
    const size_t mask = size - 1;
    for (size_t i = 0; i < tableKeys_.size(); ++i) {
        if (tableKeys_[i] == 0) continue;
        size_t h = HomeOf(tableKeys_[i], mask);
        while (keys[h] != 0) h = (h + 1) & mask;
        keys[h] = tableKeys_[i];
        slots[h] = tableSlots_[i];
    }
    tableKeys_.swap(keys);
    tableSlots_.swap(slots);
    tableMask_ = mask;
}

uint32_t PairTracker::NewSlot() {
    if (!freeSlots_.empty()) {
        const uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    slots_.emplace_back();
    return static_cast<uint32_t>(slots_.size() - 1);
}

void PairTracker::Diff(std::vector<PairEvent>& out, bool stays) {
    out.clear();
    stays_.clear();
    fresh_.clear();
    if (++diffs_ == 0) {  // wrapped: no live pair may look seen
        for (LivePair& p : slots_) p.seenInDiff = 0;
        diffs_ = 1;
    }
    // Found pairs that are already live are marked seen (a duplicate keeps the first's data);
    // the others are new.
    for (size_t i = 0; i < found_.size(); ++i) {
        const FoundPair& f = found_[i];
        const int64_t at = Find(f.key);
        if (at < 0) {
            fresh_.push_back(static_cast<uint32_t>(i));
            continue;
        }
        LivePair& pair = slots_[static_cast<size_t>(at)];
        if (pair.seenInDiff == diffs_) continue;
        pair.seenInDiff = diffs_;
        pair.data = f.data;
        pair.stays = f.stays;
    }

    // Pairs already touching, in first-contact order: still there (stay) or gone (exit).
    nextOrder_.clear();
    for (uint32_t slot : order_) {
        LivePair& pair = slots_[slot];
        if (pair.seenInDiff == diffs_) {
            nextOrder_.push_back(slot);
            if (stays && pair.stays) {
                stays_.push_back({PairEventKind::Stay, pair.first, pair.second, pair.data});
            }
            continue;
        }
        // One side turned off or destroyed: the pair ends without a word.
        if (Participating(pair.first) && Participating(pair.second)) {
            out.push_back({PairEventKind::Exit, pair.first, pair.second, pair.data});
        }
        Erase(pair.key);
        pair = LivePair{};
        freeSlots_.push_back(slot);
    }

    // New pairs, in key order (the order their colliders were enabled); of the same pair found
    // twice, the first.
    std::sort(fresh_.begin(), fresh_.end(), [&](uint32_t a, uint32_t b) {
        return found_[a].key != found_[b].key ? found_[a].key < found_[b].key : a < b;
    });
    for (size_t n = 0; n < fresh_.size(); ++n) {
        const FoundPair& f = found_[fresh_[n]];
        if (n > 0 && found_[fresh_[n - 1]].key == f.key) continue;
        const uint32_t slot = NewSlot();
        LivePair& pair = slots_[slot];
        pair = {f.key, PairSide{Handle<Collider>(f.first), f.firstSerial}, PairSide{Handle<Collider>(f.second), f.secondSerial},
                f.data, diffs_, f.stays};
        Insert(f.key, slot);
        nextOrder_.push_back(slot);
        out.push_back({PairEventKind::Enter, pair.first, pair.second, f.data});
    }
    GrowTo(out, out.size() + stays_.size());
    out.insert(out.end(), stays_.begin(), stays_.end());
    order_.swap(nextOrder_);
    found_.clear();
}

void PairTracker::Clear() {
    found_.clear();
    slots_.clear();
    freeSlots_.clear();
    order_.clear();
    nextOrder_.clear();
    std::fill(tableKeys_.begin(), tableKeys_.end(), 0);
    tableUsed_ = 0;
}

}  // namespace engine::physics_detail
