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
    if (table_.empty()) return -1;
    for (size_t h = HomeOf(key, tableMask_);; h = (h + 1) & tableMask_) {
        if (table_[h].key == key) return table_[h].slot;
        if (table_[h].key == 0) return -1;
    }
}

void PairTracker::Insert(uint64_t key, uint32_t slot) {
    // At most half full, so that probes stay short.
    if ((tableUsed_ + 1) * 2 > table_.size()) Rehash(std::max<size_t>(64, table_.size() * 2));
    size_t h = HomeOf(key, tableMask_);
    while (table_[h].key != 0) h = (h + 1) & tableMask_;
    table_[h] = {key, slot};
    ++tableUsed_;
}

// Backward-shift deletion: later entries of the same run move up into the hole when their home
// allows, so that no tombstones are needed and every run stays unbroken.
void PairTracker::Erase(uint64_t key) {
    size_t hole = HomeOf(key, tableMask_);
    while (table_[hole].key != key) {
        if (table_[hole].key == 0) return;
        hole = (hole + 1) & tableMask_;
    }
    for (size_t j = (hole + 1) & tableMask_; table_[j].key != 0; j = (j + 1) & tableMask_) {
        const size_t home = HomeOf(table_[j].key, tableMask_);
        // The entry at j may fill the hole unless its home lies cyclically in (hole, j].
        const bool homeAfterHole = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (homeAfterHole) continue;
        table_[hole] = table_[j];
        hole = j;
    }
    table_[hole] = {};
    --tableUsed_;
}

void PairTracker::Rehash(size_t size) {
    std::vector<TableEntry> table(size);
    const size_t mask = size - 1;
    for (const TableEntry& e : table_) {
        if (e.key == 0) continue;
        size_t h = HomeOf(e.key, mask);
        while (table[h].key != 0) h = (h + 1) & mask;
        table[h] = e;
    }
    table_.swap(table);
    tableMask_ = mask;
}

uint32_t PairTracker::NewSlot() {
    if (!freeSlots_.empty()) {
        const uint32_t slot = freeSlots_.back();
        freeSlots_.pop_back();
        return slot;
    }
    slots_.emplace_back();
    marks_.emplace_back();
    return static_cast<uint32_t>(slots_.size() - 1);
}

void PairTracker::Diff(std::vector<PairEvent>& out, bool stays) {
    out.clear();
    stays_.clear();
    fresh_.clear();
    if (++diffs_ == 0) {  // wrapped: no live pair may look seen
        for (PairMark& m : marks_) m.seenInDiff = 0;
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
        PairMark& mark = marks_[static_cast<size_t>(at)];
        if (mark.seenInDiff == diffs_) continue;
        mark = {diffs_, f.data, f.stays};
    }
    // Pairs already touching, in first-contact order: still there (stay) or gone (exit).
    nextOrder_.clear();
    for (uint32_t slot : order_) {
        const PairMark& mark = marks_[slot];
        if (mark.seenInDiff == diffs_) {
            nextOrder_.push_back(slot);
            if (stays && mark.stays) {
                const LivePair& pair = slots_[slot];
                stays_.push_back({PairEventKind::Stay, pair.first, pair.second, mark.data});
            }
            continue;
        }
        LivePair& pair = slots_[slot];
        // One side turned off or destroyed: the pair ends without a word.
        if (Participating(pair.first) && Participating(pair.second)) {
            out.push_back({PairEventKind::Exit, pair.first, pair.second, mark.data});
        }
        Erase(pair.key);
        pair = LivePair{};
        marks_[slot] = PairMark{};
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
        pair = {f.key, PairSide{Handle<Collider>(f.first), f.firstSerial}, PairSide{Handle<Collider>(f.second), f.secondSerial}};
        marks_[slot] = {diffs_, f.data, f.stays};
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
    marks_.clear();
    freeSlots_.clear();
    order_.clear();
    nextOrder_.clear();
    std::fill(table_.begin(), table_.end(), TableEntry{});
    tableUsed_ = 0;
}

}  // namespace engine::physics_detail
