#pragma once
// Overlapping pairs from one step to the next. Each step the finder lists the pairs it sees; the
// tracker compares them with the last step's and produces exits, enters and stays, each pair
// keeping the sequence number of its first contact. Vectors are reused: no allocation once warm.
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
    // Fills `out` (cleared first) with exits, then enters, then (with `stays`) stays.
    void Diff(std::vector<PairEvent>& out, bool stays);
    size_t liveCount() const { return live_.size(); }
    void Clear();

private:
    struct LivePair {
        uint64_t key;
        uint64_t sequence;
        PairSide first;
        PairSide second;
        uint32_t data;
    };
    // Found pairs by key: open addressing over a power-of-two table (key 0 is never a pair).
    void IndexFound();
    int64_t FindFound(uint64_t key) const;

    std::vector<FoundPair> found_;
    std::vector<uint8_t> seen_;
    std::vector<uint64_t> tableKeys_;
    std::vector<uint32_t> tableSlots_;
    std::vector<uint32_t> fresh_;
    uint64_t tableMask_ = 0;
    std::vector<LivePair> live_, next_;
    std::vector<PairEvent> stays_;
    uint64_t nextSequence_ = 1;
};

}  // namespace engine::physics_detail
