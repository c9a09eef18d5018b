/*
 * Keeps one mask per layer for each engine, written in both directions so that the table stays
 * symmetric and a lookup needs only one row, with out-of-range layers meeting nothing and changes
 * to them dropped.
 */
#include "layer_matrix.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {
using MeetTable = std::array<uint32_t, Layers::kCount>;
MeetTable Everything() {
    MeetTable m;
    m.fill(Physics::kAllLayers);
    return m;
}
// Which layers meet, per engine (its game's settings); every pair meets until told otherwise.
struct LayerMeetings {
    MeetTable meets = Everything();
};
MeetTable& Meets() { return EngineLocal<LayerMeetings>().meets; }
bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

bool physics_detail::LayersMeet(int a, int b) {
    return Valid(a) && Valid(b) && ((Meets()[static_cast<size_t>(a)] >> b) & 1u) != 0;
}

uint32_t physics_detail::MeetMask(int layer) { return Valid(layer) ? Meets()[static_cast<size_t>(layer)] : 0u; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
        // Both rows change together: ignoring 6 and 8 clears bit 8 of row 6 and bit 6 of row 8.
        // With a == b the same bit is cleared twice, which does no harm.
        Meets()[static_cast<size_t>(a)] &= ~(1u << b);
        Meets()[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
        Meets()[static_cast<size_t>(a)] |= 1u << b;
        Meets()[static_cast<size_t>(b)] |= 1u << a;
    }
}

// An out-of-range layer reads as ignored, since it meets nothing.
bool Physics::GetIgnoreLayerCollision(int a, int b) { return !physics_detail::LayersMeet(a, b); }

uint32_t Physics::GetLayerCollisionMask(int layer) { return Valid(layer) ? Meets()[static_cast<size_t>(layer)] : 0u; }

void Physics::ResetLayerCollisions() { Meets().fill(kAllLayers); }

}  // namespace engine
