#pragma once
// Tells whether the player's squad is fighting this frame (some member has an enemy or attacks),
// and sums the frames that it does: time and heap allocations, with the first seconds of the fight
// kept apart, since pools grow then.
#include <cstdint>

namespace bench {

// True while the played level runs and any member of its squad attacks or has an enemy in sight.
bool SquadIsFighting();

class FightFrames {
public:
    explicit FightFrames(int warmFrames) : warmFrames_(warmFrames) {}

    void Add(double ms, uint64_t allocations) {
        ++frames_;
        totalMs_ += ms;
        if (ms > maxMs_) maxMs_ = ms;
        if (frames_ <= warmFrames_) return;
        ++warmCounted_;
        warmAllocations_ += allocations;
        if (allocations > 0) ++framesThatAllocated_;
    }

    int frames() const { return frames_; }
    double maxMs() const { return maxMs_; }
    double meanMs() const { return frames_ ? totalMs_ / frames_ : 0; }
    // Over the fight frames after the first warmFrames.
    double allocationsPerFrame() const { return warmCounted_ ? static_cast<double>(warmAllocations_) / warmCounted_ : 0; }
    int framesThatAllocated() const { return framesThatAllocated_; }
    int warmFrames() const { return warmCounted_; }

private:
    int warmFrames_;
    int frames_ = 0;
    int warmCounted_ = 0;
    int framesThatAllocated_ = 0;
    double totalMs_ = 0;
    double maxMs_ = 0;
    uint64_t warmAllocations_ = 0;
};

}  // namespace bench
