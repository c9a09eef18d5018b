#pragma once
// Plain values exchanged with the navigation module.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// The answer of a point or ray query on the navigation mesh.
struct NavMeshHit {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};  // for ray casts: the normal of the edge that was hit
    float distance = 0.0f;
    bool hit = false;
};

enum class NavMeshPathStatus { Invalid, Partial, Complete };

// A path as a polyline of corners, from the start point to the (reachable) end point.
struct NavMeshPath {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;
    float Length() const {
        float sum = 0.0f;
        for (size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
        return sum;
    }
};

// How a navigation mesh is built from its source geometry.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;  // degrees
    float cellSize = 0.3f;        // horizontal voxel size
    float cellHeight = 0.2f;      // vertical voxel size
    float minRegionArea = 4.0f;   // square metres; smaller islands are dropped

    template <class F>
    void Fields(F& f) {
        f("agentRadius", agentRadius);
        f("agentHeight", agentHeight);
        f("agentMaxClimb", agentMaxClimb);
        f("agentMaxSlope", agentMaxSlope);
        f("cellSize", cellSize);
        f("cellHeight", cellHeight);
        f("minRegionArea", minRegionArea);
    }
};

}  // namespace engine
