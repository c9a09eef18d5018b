/*
 * Turns an obstacle component into a plain shape with its world matrix; any shape string but
 * "cylinder" gives a box.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include "engine/core/game_object.h"

namespace engine {

NavObstacleShape NavMeshObstacle::WorldShape() const {
    NavObstacleShape s;
    s.kind = shape == "cylinder" ? NavObstacleShape::Kind::Cylinder : NavObstacleShape::Kind::Box;
    s.localToWorld = transform().localToWorldMatrix();
    s.center = center;
    s.size = size;
    return s;
}

}  // namespace engine
