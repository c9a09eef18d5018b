/*
 * Holds one mask per layer of the layers it meets, and answers and changes pairs through it.
 */
#include "layer_matrix.h"

#include <array>

#include "engine/core/layers.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {
std::array<uint32_t, Layers::kCount> gMeets = [] {
    std::array<uint32_t, Layers::kCount> m;
    m.fill(Physics::kAllLayers);
    return m;
}();
bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }
}  // namespace

// Reading one side is enough, since each change writes both. A layer out of range meets nothing,
// so GetIgnoreLayerCollision reports it as ignored.
bool physics_detail::LayersMeet(int a, int b) {
    return Valid(a) && Valid(b) && ((gMeets[static_cast<size_t>(a)] >> b) & 1u) != 0;
}

uint32_t physics_detail::MeetMask(int layer) { return Valid(layer) ? gMeets[static_cast<size_t>(layer)] : 0u; }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
        // Ignoring layers 6 and 8 clears bit 8 in mask 6 and bit 6 in mask 8, which keeps the
        // matrix symmetric.
        gMeets[static_cast<size_t>(a)] &= ~(1u << b);
        gMeets[static_cast<size_t>(b)] &= ~(1u << a);
    } else {
        gMeets[static_cast<size_t>(a)] |= 1u << b;
        gMeets[static_cast<size_t>(b)] |= 1u << a;
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return !physics_detail::LayersMeet(a, b); }

uint32_t Physics::GetLayerCollisionMask(int layer) { return Valid(layer) ? gMeets[static_cast<size_t>(layer)] : 0u; }

void Physics::ResetLayerCollisions() { gMeets.fill(kAllLayers); }

}  // namespace engine
