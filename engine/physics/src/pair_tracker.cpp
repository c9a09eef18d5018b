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
}  // namespace

void PairTracker::IndexFound() {
    size_t size = 64;
    while (size < found_.size() * 2) size *= 2;
    GrowTo(tableKeys_, size);
    GrowTo(tableSlots_, size);
    tableKeys_.assign(size, 0);
    tableSlots_.resize(size);
    tableMask_ = size - 1;
    // Duplicates (the same pair found twice) keep their first entry.
    for (size_t i = 0; i < found_.size(); ++i) {
        size_t h = HashOf(found_[i].key) & tableMask_;
        while (tableKeys_[h] != 0 && tableKeys_[h] != found_[i].key) h = (h + 1) & tableMask_;
        if (tableKeys_[h] != 0) {
            seen_[i] = 1;  // a duplicate: neither new nor a stay of its own
            continue;
        }
        tableKeys_[h] = found_[i].key;
        tableSlots_[h] = static_cast<uint32_t>(i);
    }
}

int64_t PairTracker::FindFound(uint64_t key) const {
    for (size_t h = HashOf(key) & tableMask_;; h = (h + 1) & tableMask_) {
        if (tableKeys_[h] == key) return tableSlots_[h];
        if (tableKeys_[h] == 0) return -1;
    }
}

void PairTracker::Diff(std::vector<PairEvent>& out, bool stays) {
    out.clear();
    stays_.clear();
    next_.clear();
    GrowTo(seen_, found_.size());
    seen_.assign(found_.size(), 0);
    IndexFound();

    // Pairs already touching, in first-contact order: still there (stay) or gone (exit).
    for (LivePair& pair : live_) {
        const int64_t at = FindFound(pair.key);
        if (at >= 0) {
            seen_[static_cast<size_t>(at)] = 1;
            pair.data = found_[static_cast<size_t>(at)].data;
            next_.push_back(pair);
            if (stays) stays_.push_back({PairEventKind::Stay, pair.first, pair.second, pair.data});
        } else if (Participating(pair.first) && Participating(pair.second)) {
            out.push_back({PairEventKind::Exit, pair.first, pair.second, pair.data});
        }
        // Otherwise one side was turned off or destroyed: the pair ends without a word.
    }
    // New pairs, in key order (the order their colliders were enabled).
    fresh_.clear();
    for (size_t i = 0; i < found_.size(); ++i)
        if (!seen_[i]) fresh_.push_back(static_cast<uint32_t>(i));
    std::sort(fresh_.begin(), fresh_.end(), [&](uint32_t a, uint32_t b) { return found_[a].key < found_[b].key; });
    for (uint32_t i : fresh_) {
        const FoundPair& f = found_[i];
        LivePair pair{f.key, nextSequence_++, PairSide{Handle<Collider>(f.first), f.firstSerial},
                      PairSide{Handle<Collider>(f.second), f.secondSerial}, f.data};
        next_.push_back(pair);
        out.push_back({PairEventKind::Enter, pair.first, pair.second, f.data});
    }
    GrowTo(out, out.size() + stays_.size());
    out.insert(out.end(), stays_.begin(), stays_.end());
    live_.swap(next_);
    found_.clear();
}

void PairTracker::Clear() {
    found_.clear();
    live_.clear();
    next_.clear();
}

}  // namespace engine::physics_detail
