#pragma once
// Queries on the navigation mesh of the running level (the one its NavMeshSurface built or loaded).
// Every query reads false / an invalid path when no mesh is loaded.
#include <glm/glm.hpp>

#include "engine/nav/nav_types.h"

namespace engine {

namespace NavMesh {
constexpr int kAllAreas = -1;

// The nearest point of the mesh within `maxDistance` of `point`.
bool SamplePosition(glm::vec3 point, float maxDistance, NavMeshHit& hit, int areaMask = kAllAreas);
// The corners of the shortest path from `from` to `to` (both snapped onto the mesh). False when
// either end is off the mesh or the end cannot be reached (then the path reads Partial).
bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path, int areaMask = kAllAreas);
// Walks a straight line along the mesh surface. True when it is blocked by a mesh edge before `to`;
// `hit` holds the stop point either way.
bool Raycast(glm::vec3 from, glm::vec3 to, NavMeshHit& hit, int areaMask = kAllAreas);
// True when a mesh is loaded.
bool IsLoaded();
}  // namespace NavMesh

}  // namespace engine
