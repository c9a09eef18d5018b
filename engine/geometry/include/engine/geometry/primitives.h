#pragma once
// Meshes made from primitives, centred on the origin, Y up.
#include <optional>
#include <string_view>

#include "engine/geometry/mesh_data.h"

namespace engine {

MeshData MakeBox(glm::vec3 size = glm::vec3(1.0f));
// A flat square in XZ facing +Y.
MeshData MakePlane(glm::vec2 size = glm::vec2(1.0f), int subdivisions = 1);
MeshData MakeSphere(float radius = 0.5f, int segments = 16, int rings = 10);
// A capsule along Y of total `height` (at least 2 * radius).
MeshData MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 16, int capRings = 4);
MeshData MakeCylinder(float radius = 0.5f, float height = 1.0f, int segments = 16);
// A cone along Y: base at -height/2, tip at +height/2.
MeshData MakeCone(float radius = 0.5f, float height = 1.0f, int segments = 16);

// "box", "plane", "sphere", "capsule", "cylinder", "cone" with a size (x, y, z): the box size, the
// plane's x and z, the sphere's diameter x, the capsule's or cylinder's diameter x and height y.
std::optional<MeshData> MakePrimitive(std::string_view name, glm::vec3 size);

}  // namespace engine
