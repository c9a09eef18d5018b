#pragma once
#include <cstdint>

namespace engine::physics_detail {

// The collision matrix as one mask per layer.
bool LayersMeet(int layerA, int layerB);
// Bit i set: `layer` meets layer i.
uint32_t MeetMask(int layer);

}  // namespace engine::physics_detail
