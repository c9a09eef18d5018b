#pragma once
#include <cstdint>

namespace engine::physics_detail {

// The collision matrix as one mask per layer.
bool LayersMeet(int layerA, int layerB);

}  // namespace engine::physics_detail
