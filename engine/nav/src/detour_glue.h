#pragma once
// Detour works on float[3]; these move values between it and glm.
#include <glm/glm.hpp>

namespace engine::nav_detail {

inline glm::vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }
inline void ToFloats(glm::vec3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

}  // namespace engine::nav_detail
