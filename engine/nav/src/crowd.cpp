/*
 * Moves a fixed pool of agents over one Detour mesh, walking the live slots in ascending order.
 * Each update settles paths and targets first, then gathers neighbours and corners, plans
 * velocities, integrates them, resolves collisions and pulls the positions back onto the mesh.
 * Init has to succeed before agents are added, because it creates the slots and the query that
 * places them. An agent that found no polygon keeps its slot but is skipped by the loops of
 * Update.
 */
#include "crowd.h"

#include <DetourCommon.h>

#include <algorithm>

namespace engine::nav_detail {
namespace {
constexpr int kSearchNodes = 512;      // the quick searches and shortcuts of the frame
constexpr int kQueueSearchNodes = 4096; // the full searches of the path queue
constexpr int kMaxWallSegments = 8;
}  // namespace

Crowd::Crowd() = default;

// Either pointer may still be null when Init stopped early; Detour's free functions accept null.
Crowd::~Crowd() {
    dtFreeObstacleAvoidanceQuery(avoidance_);
    dtFreeNavMeshQuery(query_);
}

bool Crowd::Init(int maxAgents, float placementRadius, dtNavMesh* nav) {
    if (!nav || maxAgents <= 0) return false;
    maxAgents_ = maxAgents;
    agents_ = std::make_unique<CrowdAgent[]>(static_cast<size_t>(maxAgents));
    for (int i = 0; i < maxAgents; ++i)
        if (!agents_[i].corridor.init(kCrowdMaxPath)) return false;
    active_.clear();
    active_.reserve(static_cast<size_t>(maxAgents));
    gridPoints_.reserve(static_cast<size_t>(maxAgents));
    pathResult_.assign(kCrowdMaxPath, 0);
    // Detour takes half extents: a radius of 0.5 gives 1.0, 0.75, 1.0, a search box 2 wide and 1.5
    // high.
    dtVset(placementExtents_, placementRadius * 2.0f, placementRadius * 1.5f, placementRadius * 2.0f);
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(nav, kSearchNodes))) return false;
    if (!pathQueue_.init(kCrowdMaxPath, kQueueSearchNodes, nav)) return false;
    avoidance_ = dtAllocObstacleAvoidanceQuery();
    if (!avoidance_ || !avoidance_->init(kCrowdMaxNeighbours, kMaxWallSegments)) return false;
    // Detour's usual sampling: a fine pattern refined five times.
    dtObstacleAvoidanceParams p{};
    p.velBias = 0.4f;
    p.weightDesVel = 2.0f;
    p.weightCurVel = 0.75f;
    p.weightSide = 0.75f;
    p.weightToi = 2.5f;
    p.horizTime = 2.5f;
    p.gridSize = 33;
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 5;
    // All configurations start out equal, so an index is usable before SetAvoidanceParams replaces
    // it.
    std::fill(std::begin(avoidanceParams_), std::end(avoidanceParams_), p);
    return true;
}

int Crowd::AddAgent(const float* pos, const CrowdAgentParams& params) {
    int idx = -1;
    for (int i = 0; i < maxAgents_; ++i)
        if (!agents_[i].active) {
            idx = i;
            break;
        }
    if (idx < 0) return -1;
    CrowdAgent& ag = agents_[idx];
    ag.params = params;
    float nearest[3];
    // Detour writes the nearest point only when it finds a polygon, so without one the agent stays
    // at `pos`.
    dtVcopy(nearest, pos);
    dtPolyRef ref = 0;
    query_->findNearestPoly(pos, placementExtents_, &filter_, &ref, nearest);
    ag.corridor.reset(ref, nearest);
    ag.boundary.reset();
    ag.partial = false;
    ag.topologyOptTime = 0.0f;
    ag.targetReplanTime = 0.0f;
    ag.nneis = 0;
    ag.ncorners = 0;
    for (float* v : {ag.dvel, ag.nvel, ag.vel, ag.disp}) dtVset(v, 0, 0, 0);
    dtVcopy(ag.npos, nearest);
    ag.desiredSpeed = 0.0f;
    ag.onMesh = ref != 0;
    ag.targetState = CrowdTarget::None;
    ag.targetRef = 0;
    ag.targetPathqRef = DT_PATHQ_INVALID;
    ag.targetReplan = false;
    ag.active = true;
    // Inserting at the lower bound keeps the list sorted: slot 2 reused among 0, 1, 3 goes before
    // 3.
    active_.insert(std::lower_bound(active_.begin(), active_.end(), idx), idx);
    return idx;
}

void Crowd::RemoveAgent(int idx) {
    CrowdAgent* ag = Agent(idx);
    // An inactive slot also reads as null, so a second removal does nothing and the erase below
    // always finds its entry.
    if (!ag) return;
    ag->active = false;
    active_.erase(std::lower_bound(active_.begin(), active_.end(), idx));
}

CrowdAgent* Crowd::Agent(int idx) {
    if (idx < 0 || idx >= maxAgents_ || !agents_[idx].active) return nullptr;
    return &agents_[idx];
}

const CrowdAgent* Crowd::Agent(int idx) const { return const_cast<Crowd*>(this)->Agent(idx); }

bool Crowd::RequestMoveTarget(int idx, dtPolyRef ref, const float* pos) {
    CrowdAgent* ag = Agent(idx);
    if (!ag || !ref) return false;
    ag->targetRef = ref;
    dtVcopy(ag->targetPos, pos);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetState = CrowdTarget::Requesting;
    return true;
}

void Crowd::ResetMoveTarget(int idx) {
    CrowdAgent* ag = Agent(idx);
    if (!ag) return;
    ag->targetRef = 0;
    dtVset(ag->targetPos, 0, 0, 0);
    // Only the desired velocity is cleared; `vel` stays, so the agent is not halted at once.
    dtVset(ag->dvel, 0, 0, 0);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetState = CrowdTarget::None;
}

void Crowd::SetAvoidanceParams(int index, const dtObstacleAvoidanceParams& params) {
    if (index >= 0 && index < kAvoidanceConfigs) avoidanceParams_[index] = params;
}

void Crowd::Update(float dt) {
    CheckPathValidity(dt);
    UpdateMoveRequests();
    UpdateTopologyOptimization(dt);
    BuildGrid();
    for (int i : active_) {
        CrowdAgent& ag = agents_[i];
        if (!ag.onMesh) continue;
        FindNeighbours(ag);
        FindCorners(ag);
    }
    for (int i : active_)
        if (agents_[i].onMesh) Steer(agents_[i]);
    for (int i : active_)
        if (agents_[i].onMesh) PlanVelocity(agents_[i]);
    // Integration waits until every agent has planned, so no plan sees a neighbour already moved
    // in this loop.
    for (int i : active_) {
        CrowdAgent& ag = agents_[i];
        if (!ag.onMesh) continue;
        // Towards the wanted velocity as fast as the acceleration allows.
        const float maxDelta = ag.params.maxAcceleration * dt;
        float dv[3];
        dtVsub(dv, ag.nvel, ag.vel);
        const float ds = dtVlen(dv);
        // With acceleration 8 and dt 0.05 the limit is 0.4, so a change of 2 is scaled by 0.2. A
        // zero change never reaches the division.
        if (ds > maxDelta) dtVscale(dv, dv, maxDelta / ds);
        dtVadd(ag.vel, ag.vel, dv);
        if (dtVlen(ag.vel) > 0.0001f)
            dtVmad(ag.npos, ag.npos, ag.vel, dt);
        else
            dtVset(ag.vel, 0, 0, 0);
    }
    ResolveCollisions();
    for (int i : active_) {
        CrowdAgent& ag = agents_[i];
        if (!ag.onMesh) continue;
        // Back onto the mesh: the corridor slides the step along the surface.
        ag.corridor.movePosition(ag.npos, query_, &filter_);
        // The corridor's position wins over the integrated one, which may lie beyond a mesh edge.
        dtVcopy(ag.npos, ag.corridor.getPos());
        if (ag.targetState == CrowdTarget::None) {
            // Without a target the corridor shrinks to the polygon the agent now stands on, which
            // is known only after the move above.
            ag.corridor.reset(ag.corridor.getFirstPoly(), ag.npos);
            ag.partial = false;
        }
    }
}

}  // namespace engine::nav_detail
