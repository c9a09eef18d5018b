#pragma once
// The crowd of agents on one navigation mesh, built from Detour's parts (corridors, local walls,
// the path queue, velocity sampling) around our own frame: a flat neighbour grid rebuilt each
// frame, walls gathered only for agents that avoid, and a budget of path work per frame.
// The mesh does not change under a live crowd (a new mesh makes a new crowd), so polygons once
// found stay valid.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourObstacleAvoidance.h>
#include <DetourPathQueue.h>

#include <memory>
#include <vector>

#include "crowd_agent.h"
#include "neighbour_grid.h"

namespace engine::nav_detail {

class Crowd {
public:
    static constexpr int kAvoidanceConfigs = 8;

    Crowd();
    ~Crowd();
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    // False when Detour's parts could not be set up. Agents are put on the mesh within boxes of
    // a few times `placementRadius`.
    bool Init(int maxAgents, float placementRadius, dtNavMesh* nav);

    // Puts an agent at the mesh point nearest `pos`; -1 when every slot is taken.
    int AddAgent(const float* pos, const CrowdAgentParams& params);
    void RemoveAgent(int idx);
    CrowdAgent* Agent(int idx);
    const CrowdAgent* Agent(int idx) const;
    int maxAgents() const { return maxAgents_; }

    // A new destination: searched for in the next update. False for an unknown agent or polygon.
    bool RequestMoveTarget(int idx, dtPolyRef ref, const float* pos);
    void ResetMoveTarget(int idx);

    void SetAvoidanceParams(int index, const dtObstacleAvoidanceParams& params);
    const dtObstacleAvoidanceParams& AvoidanceParams(int index) const { return avoidanceParams_[index]; }

    void Update(float dt);

private:
    void RequestReplan(CrowdAgent& ag);
    void CheckPathValidity(float dt);
    void UpdateMoveRequests();
    void ApplyPathResult(CrowdAgent& ag);
    void UpdateTopologyOptimization(float dt);
    void BuildGrid();
    void FindNeighbours(CrowdAgent& ag);
    void FindCorners(CrowdAgent& ag);
    void Steer(CrowdAgent& ag) const;
    void PlanVelocity(CrowdAgent& ag);
    void ResolveCollisions();

    std::unique_ptr<CrowdAgent[]> agents_;
    int maxAgents_ = 0;
    std::vector<int> active_;  // slots in use, ascending: the order of every pass
    dtNavMeshQuery* query_ = nullptr;
    dtPathQueue pathQueue_;
    dtObstacleAvoidanceQuery* avoidance_ = nullptr;
    dtObstacleAvoidanceParams avoidanceParams_[kAvoidanceConfigs];
    dtQueryFilter filter_;  // every area
    float placementExtents_[3] = {};
    NeighbourGrid grid_;
    std::vector<NeighbourGrid::Item> gridPoints_;  // scratch: the active agents, for the grid
    std::vector<dtPolyRef> pathResult_;
};

}  // namespace engine::nav_detail
