#pragma once
// The loaded Detour mesh of the level with its query object and connectivity.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/nav/nav_mesh_data.h"

namespace engine::nav_detail {

class NavWorld {
public:
    NavWorld() = default;
    ~NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    // Takes a copy of the tile. False when Detour refuses the data.
    bool Load(const NavMeshData& data);

    dtNavMesh* mesh() const { return mesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    uint64_t sourceHash() const { return sourceHash_; }

    // A filter for an area mask (poly flags are 1 << area). Valid until the next call with
    // another mask: a filter is a few hundred bytes to set up, and most asks are for all areas.
    const dtQueryFilter& Filter(int areaMask) const;
    // The nearest polygon within the box of `halfExtents` around `p`; 0 when none.
    dtPolyRef Nearest(glm::vec3 p, glm::vec3 halfExtents, const dtQueryFilter& filter, glm::vec3* nearest) const;
    // Polygons that can reach each other share an island.
    int Island(dtPolyRef ref) const;

private:
    void ComputeIslands();
    // Most asks land on the polygon found last time near the same place (a squad's slots, an
    // agent's feet); testing that one polygon is far cheaper than a search. Remembered by a
    // coarse cell of the asked point; a stale or wrong guess only costs the test.
    bool FromHint(const float* center, const dtQueryFilter& filter, float* out, dtPolyRef* ref) const;
    void RememberHint(const float* center, dtPolyRef ref) const;
    size_t HintSlot(const float* center) const;
    static constexpr size_t kHintSlots = 1024;
    static constexpr float kHintCell = 2.0f;
    static constexpr float kHintEdgeMargin = 1e-3f;  // nearer a polygon's edge, a neighbour may tie: search
    mutable std::array<dtPolyRef, kHintSlots> hints_{};
    mutable dtQueryFilter filter_;  // of the last mask asked for

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    NavMeshBuildSettings settings_;
    uint64_t sourceHash_ = 0;
    std::vector<int> islandOfPoly_;
    float climb_ = 0.0f;  // the largest walkable climb of the tiles, part of Detour's nearness
    static constexpr float kProbeAcross = 0.5f;  // half width of the first, small search box
};

constexpr int kMaxPathPolys = 512;
constexpr int kStraightCorners = 256;

}  // namespace engine::nav_detail
