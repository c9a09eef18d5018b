#include "pair_tracker.h"

#include <algorithm>

namespace engine::physics_detail {

bool Participating(const Handle<Collider>& collider) {
    const Collider* c = collider.Get();
    return c && c->registered();
}

void PairTracker::Diff(std::vector<PairEvent>& out, bool stays) {
    out.clear();
    stays_.clear();
    next_.clear();
    std::sort(found_.begin(), found_.end(), [](const FoundPair& a, const FoundPair& b) { return a.key < b.key; });
    found_.erase(std::unique(found_.begin(), found_.end(),
                             [](const FoundPair& a, const FoundPair& b) { return a.key == b.key; }),
                 found_.end());
    seen_.assign(found_.size(), 0);

    // Pairs already touching, in first-contact order: still there (stay) or gone (exit).
    for (LivePair& pair : live_) {
        auto it = std::lower_bound(found_.begin(), found_.end(), pair.key,
                                   [](const FoundPair& f, uint64_t key) { return f.key < key; });
        if (it != found_.end() && it->key == pair.key) {
            seen_[static_cast<size_t>(it - found_.begin())] = 1;
            pair.data = it->data;
            next_.push_back(pair);
            if (stays) stays_.push_back({PairEventKind::Stay, pair.first, pair.second, it->data});
        } else if (Participating(pair.first) && Participating(pair.second)) {
            out.push_back({PairEventKind::Exit, pair.first, pair.second, pair.data});
        }
        // Otherwise one side was turned off or destroyed: the pair ends without a word.
    }
    // New pairs, in key order (the order their colliders were enabled).
    for (size_t i = 0; i < found_.size(); ++i) {
        if (seen_[i]) continue;
        const FoundPair& f = found_[i];
        LivePair pair{f.key, nextSequence_++, Handle<Collider>(f.first), Handle<Collider>(f.second), f.data};
        next_.push_back(pair);
        out.push_back({PairEventKind::Enter, pair.first, pair.second, f.data});
    }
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
