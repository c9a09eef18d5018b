#pragma once
// Points along a tween's path by fraction of its length.
#include <glm/glm.hpp>
#include <vector>

#include "engine/tween/transform_tweens.h"

namespace engine::tween_detail {

// Fills `distance` with the length travelled at each of `points` (distance[0] == 0).
void MeasurePath(const std::vector<glm::vec3>& points, PathType type, std::vector<float>& distance);
// The point at `fraction` of the length; fraction 0 and 1 give the first and the last point.
glm::vec3 PathPoint(const std::vector<glm::vec3>& points, const std::vector<float>& distance, PathType type,
                    float fraction);

}  // namespace engine::tween_detail
