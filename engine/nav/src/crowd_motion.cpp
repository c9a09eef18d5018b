// Motion of the crowd each frame: neighbours, the corners ahead, steering with separation,
// avoidance for the agents that ask for it, and pushing apart agents that stand in each other.
#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "crowd.h"

namespace engine::nav_detail {
namespace {
constexpr int kCollisionIterations = 4;
constexpr float kCollisionResolveFactor = 0.7f;  // share of the overlap taken back each pass
constexpr float kMinGridCell = 0.5f;             // finer cells cost more to walk than they save

// Keeps the list sorted by distance, nearest first, at most kCrowdMaxNeighbours long.
void AddNeighbour(CrowdNeighbour* neis, int& count, int idx, float dist2) {
    int at = count;
    while (at > 0 && neis[at - 1].dist2 > dist2) --at;
    if (at >= kCrowdMaxNeighbours) return;
    const int last = std::min(count, kCrowdMaxNeighbours - 1);
    for (int k = last; k > at; --k) neis[k] = neis[k - 1];
    neis[at] = {idx, dist2};
    count = std::min(count + 1, kCrowdMaxNeighbours);
}

// Towards the next corner, bent early towards the one after it.
void SmoothSteerDirection(const CrowdAgent& ag, float* dir) {
    if (!ag.ncorners) {
        dtVset(dir, 0, 0, 0);
        return;
    }
    const float* p0 = &ag.cornerVerts[0];
    const float* p1 = &ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3];
    float dir0[3], dir1[3];
    dtVsub(dir0, p0, ag.npos);
    dtVsub(dir1, p1, ag.npos);
    dir0[1] = dir1[1] = 0.0f;
    const float len0 = dtVlen(dir0);
    const float len1 = dtVlen(dir1);
    if (len1 > 0.001f) dtVscale(dir1, dir1, 1.0f / len1);
    dir[0] = dir0[0] - dir1[0] * len0 * 0.5f;
    dir[1] = 0.0f;
    dir[2] = dir0[2] - dir1[2] * len0 * 0.5f;
    dtVnormalize(dir);
}

void StraightSteerDirection(const CrowdAgent& ag, float* dir) {
    if (!ag.ncorners) {
        dtVset(dir, 0, 0, 0);
        return;
    }
    dtVsub(dir, &ag.cornerVerts[0], ag.npos);
    dir[1] = 0.0f;
    dtVnormalize(dir);
}

// How far the end of the path is, up to `range` (farther, or not in sight: `range`).
float DistanceToGoal(const CrowdAgent& ag, float range) {
    if (!ag.ncorners) return range;
    if (!(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) return range;
    return std::min(dtVdist2D(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]), range);
}
}  // namespace

void Crowd::BuildGrid() {
    gridPoints_.resize(active_.size());
    float cell = active_.empty() ? 1.0f : agents_[active_[0]].params.collisionQueryRange;
    for (size_t k = 0; k < active_.size(); ++k) {
        const CrowdAgent& ag = agents_[active_[k]];
        gridPoints_[k] = {active_[k], ag.npos[0], ag.npos[1], ag.npos[2], ag.params.height};
        cell = std::min(cell, ag.params.collisionQueryRange);
    }
    // Cells as wide as the shortest look: most agents are the small ones, and each of their looks
    // touches at most 3 x 3 cells; a big agent's longer look walks more cells.
    grid_.Build(gridPoints_.data(), static_cast<int>(gridPoints_.size()), std::max(cell, kMinGridCell));
}

void Crowd::FindNeighbours(CrowdAgent& ag) {
    const int self = static_cast<int>(&ag - agents_.get());
    const float range = ag.params.collisionQueryRange;
    const float range2 = range * range;
    const float x = ag.npos[0], y = ag.npos[1], z = ag.npos[2], height = ag.params.height;
    int count = 0;
    grid_.ForEachNear(x, z, range, [&](const NeighbourGrid::Item& it) {
        const float dx = x - it.x, dz = z - it.z;
        const float d2 = dx * dx + dz * dz;
        if (d2 > range2 || it.id == self) return;
        // Another floor, not a neighbour.
        if (std::fabs(y - it.y) >= (height + it.height) * 0.5f) return;
        AddNeighbour(ag.neis, count, it.id, d2);
    });
    ag.nneis = count;
}

void Crowd::FindCorners(CrowdAgent& ag) {
    if (ag.targetState == CrowdTarget::None) {
        ag.ncorners = 0;
        return;
    }
    ag.ncorners = ag.corridor.findCorners(ag.cornerVerts, ag.cornerFlags, ag.cornerPolys, kCrowdMaxCorners, query_, &filter_);
    // The corner after next in plain sight: the corridor takes the shortcut.
    if ((ag.params.updateFlags & kCrowdOptimizeVisibility) && ag.ncorners > 0) {
        const float* next = &ag.cornerVerts[std::min(1, ag.ncorners - 1) * 3];
        ag.corridor.optimizePathVisibility(next, ag.params.pathOptimizationRange, query_, &filter_);
    }
}

void Crowd::Steer(CrowdAgent& ag) const {
    if (ag.targetState == CrowdTarget::None) return;  // keeps braking towards the velocity it had
    float dvel[3];
    if (ag.params.updateFlags & kCrowdAnticipateTurns)
        SmoothSteerDirection(ag, dvel);
    else
        StraightSteerDirection(ag, dvel);
    // Slow down over the last two radii.
    const float slowDownRadius = ag.params.radius * 2.0f;
    const float speedScale = DistanceToGoal(ag, slowDownRadius) / slowDownRadius;
    ag.desiredSpeed = ag.params.maxSpeed;
    dtVscale(dvel, dvel, ag.desiredSpeed * speedScale);

    if (ag.params.updateFlags & kCrowdSeparation) {
        const float separationDist = ag.params.collisionQueryRange;
        const float invSeparationDist = 1.0f / separationDist;
        float disp[3] = {0, 0, 0};
        float w = 0.0f;
        for (int j = 0; j < ag.nneis; ++j) {
            const CrowdAgent& nei = agents_[ag.neis[j].idx];
            float diff[3];
            dtVsub(diff, ag.npos, nei.npos);
            diff[1] = 0.0f;
            const float distSqr = dtVlenSqr(diff);
            if (distSqr < 0.00001f || distSqr > separationDist * separationDist) continue;
            const float dist = std::sqrt(distSqr);
            const float weight = ag.params.separationWeight * (1.0f - dtSqr(dist * invSeparationDist));
            dtVmad(disp, disp, diff, weight / dist);
            w += 1.0f;
        }
        if (w > 0.0001f) {
            dtVmad(dvel, dvel, disp, 1.0f / w);
            // No faster than the agent wants to go.
            const float speedSqr = dtVlenSqr(dvel);
            const float desiredSqr = dtSqr(ag.desiredSpeed);
            if (speedSqr > desiredSqr) dtVscale(dvel, dvel, desiredSqr / speedSqr);
        }
    }
    dtVcopy(ag.dvel, dvel);
}

void Crowd::PlanVelocity(CrowdAgent& ag) {
    if (!(ag.params.updateFlags & kCrowdObstacleAvoidance)) {
        dtVcopy(ag.nvel, ag.dvel);
        return;
    }
    // Only avoidance looks at walls, so only avoiding agents gather them, again once they have
    // walked a quarter of their look from where they last did.
    const float range = ag.params.collisionQueryRange;
    if (dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) > dtSqr(range * 0.25f))
        ag.boundary.update(ag.corridor.getFirstPoly(), ag.npos, range, query_, &filter_);
    avoidance_->reset();
    for (int j = 0; j < ag.nneis; ++j) {
        const CrowdAgent& nei = agents_[ag.neis[j].idx];
        avoidance_->addCircle(nei.npos, nei.params.radius, nei.vel, nei.dvel);
    }
    for (int j = 0; j < ag.boundary.getSegmentCount(); ++j) {
        const float* s = ag.boundary.getSegment(j);
        if (dtTriArea2D(ag.npos, s, s + 3) < 0.0f) continue;  // seen from behind
        avoidance_->addSegment(s, s + 3);
    }
    avoidance_->sampleVelocityAdaptive(ag.npos, ag.params.radius, ag.desiredSpeed, ag.vel, ag.dvel, ag.nvel,
                                       &avoidanceParams_[ag.params.obstacleAvoidanceType], nullptr);
}

void Crowd::ResolveCollisions() {
    for (int iter = 0; iter < kCollisionIterations; ++iter) {
        for (int i : active_) {
            CrowdAgent& ag = agents_[i];
            if (!ag.onMesh) continue;
            dtVset(ag.disp, 0, 0, 0);
            float w = 0.0f;
            for (int j = 0; j < ag.nneis; ++j) {
                const int other = ag.neis[j].idx;
                const CrowdAgent& nei = agents_[other];
                float diff[3];
                dtVsub(diff, ag.npos, nei.npos);
                diff[1] = 0.0f;
                const float reach = ag.params.radius + nei.params.radius;
                float dist = dtVlenSqr(diff);
                if (dist > reach * reach) continue;
                dist = std::sqrt(dist);
                float pen = reach - dist;
                if (dist < 0.0001f) {
                    // On top of each other: part sideways to the way they want to go, each its own side.
                    if (i > other)
                        dtVset(diff, -ag.dvel[2], 0, ag.dvel[0]);
                    else
                        dtVset(diff, ag.dvel[2], 0, -ag.dvel[0]);
                    pen = 0.01f;
                } else {
                    pen = (1.0f / dist) * (pen * 0.5f) * kCollisionResolveFactor;
                }
                dtVmad(ag.disp, ag.disp, diff, pen);
                w += 1.0f;
            }
            if (w > 0.0001f) dtVscale(ag.disp, ag.disp, 1.0f / w);
        }
        for (int i : active_) {
            CrowdAgent& ag = agents_[i];
            if (ag.onMesh) dtVadd(ag.npos, ag.npos, ag.disp);
        }
    }
}

}  // namespace engine::nav_detail
