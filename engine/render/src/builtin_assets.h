#pragma once
// Meshes and pictures the module makes for itself.
#include <memory>

#include "engine/geometry/mesh_data.h"
#include "engine/render/texture.h"

namespace engine::builtin {

// A unit square in XY centred on the origin, uv (0,0) at the bottom left: billboards and ribbons.
const std::shared_ptr<const MeshData>& Quad();
// A unit square in XZ facing +Y: things lying on the ground.
const std::shared_ptr<const MeshData>& GroundQuad();

TextureId SoftDisc();  // dark in the middle, fading to nothing at the rim: blob shadows
TextureId Ring();      // a soft ring: range and target markers
TextureId Dot();       // a round soft dot: particles
TextureId Disc();      // a round disc with a crisp rim and a lighter middle: coins

}  // namespace engine::builtin
