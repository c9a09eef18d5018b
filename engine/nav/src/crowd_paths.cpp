// Paths of the crowd: a quick search when a destination is set, a full one through the path
// queue when the quick one falls short, replanning when a path ends short of its goal, and a
// periodic local shortcut of the corridor (one agent a frame).
#include <DetourCommon.h>

#include <cstring>

#include "crowd.h"

namespace engine::nav_detail {
namespace {
constexpr int kQuickSearchIterations = 20;
constexpr int kQuickSearchPolys = 32;
constexpr int kQueuedPerFrame = 8;         // agents handed to the path queue per frame, longest waiting first
constexpr int kQueueIterationsPerFrame = 100;
constexpr int kReplanLookAhead = 10;       // a path shorter than this many polygons is near its end
constexpr float kReplanDelay = 1.0f;       // seconds between replans of one agent
constexpr float kTopologyInterval = 0.5f;  // seconds between shortcuts of one agent's corridor
}  // namespace

void Crowd::RequestReplan(CrowdAgent& ag) {
    ag.targetPathqRef = DT_PATHQ_INVALID;
    ag.targetReplan = true;
    ag.targetState = ag.targetRef ? CrowdTarget::Requesting : CrowdTarget::Failed;
}

// Polygons never go stale here (the mesh is fixed), so only a path that stops short of its goal
// near its end is searched again.
void Crowd::CheckPathValidity(float dt) {
    for (int i : active_) {
        CrowdAgent& ag = agents_[i];
        if (!ag.onMesh) continue;
        ag.targetReplanTime += dt;
        if (ag.targetState != CrowdTarget::Valid) continue;
        if (ag.targetReplanTime > kReplanDelay && ag.corridor.getPathCount() < kReplanLookAhead &&
            ag.corridor.getLastPoly() != ag.targetRef)
            RequestReplan(ag);
    }
}

void Crowd::UpdateMoveRequests() {
    CrowdAgent* queue[kQueuedPerFrame];
    int queued = 0;
    for (int i : active_) {
        CrowdAgent& ag = agents_[i];
        if (!ag.onMesh) continue;
        if (ag.targetState == CrowdTarget::Requesting) {
            const dtPolyRef* path = ag.corridor.getPath();
            const int npath = ag.corridor.getPathCount();
            float reqPos[3];
            dtPolyRef reqPath[kQuickSearchPolys];
            int reqCount = 0;
            query_->initSlicedFindPath(path[0], ag.targetRef, ag.npos, ag.targetPos, &filter_);
            query_->updateSlicedFindPath(kQuickSearchIterations, nullptr);
            // A replan keeps to the current path where it can; a new goal heads straight for it.
            const dtStatus status = ag.targetReplan
                                        ? query_->finalizeSlicedFindPathPartial(path, npath, reqPath, &reqCount, kQuickSearchPolys)
                                        : query_->finalizeSlicedFindPath(reqPath, &reqCount, kQuickSearchPolys);
            if (!dtStatusFailed(status) && reqCount > 0) {
                if (reqPath[reqCount - 1] != ag.targetRef) {
                    // Short of the goal: aim at the nearest point of the last polygon for now.
                    if (dtStatusFailed(query_->closestPointOnPoly(reqPath[reqCount - 1], ag.targetPos, reqPos, nullptr))) reqCount = 0;
                } else {
                    dtVcopy(reqPos, ag.targetPos);
                }
            } else {
                reqCount = 0;
            }
            if (reqCount == 0) {
                dtVcopy(reqPos, ag.npos);
                reqPath[0] = path[0];
                reqCount = 1;
            }
            ag.corridor.setCorridor(reqPos, reqPath, reqCount);
            ag.boundary.reset();
            ag.partial = false;
            if (reqPath[reqCount - 1] == ag.targetRef) {
                ag.targetState = CrowdTarget::Valid;
                ag.targetReplanTime = 0.0f;
            } else {
                ag.targetState = CrowdTarget::WaitingForQueue;  // longer, or maybe unreachable: a full search
            }
        }
        if (ag.targetState == CrowdTarget::WaitingForQueue) {
            // Keep the agents that waited longest, longest first.
            int slot = queued;
            while (slot > 0 && queue[slot - 1]->targetReplanTime < ag.targetReplanTime) --slot;
            if (slot >= kQueuedPerFrame) continue;
            const int moved = std::min(queued, kQueuedPerFrame - 1) - slot;
            if (moved > 0) std::memmove(queue + slot + 1, queue + slot, sizeof(CrowdAgent*) * static_cast<size_t>(moved));
            queue[slot] = &ag;
            queued = std::min(queued + 1, kQueuedPerFrame);
        }
    }
    for (int q = 0; q < queued; ++q) {
        CrowdAgent& ag = *queue[q];
        ag.targetPathqRef = pathQueue_.request(ag.corridor.getLastPoly(), ag.targetRef, ag.corridor.getTarget(), ag.targetPos, &filter_);
        if (ag.targetPathqRef != DT_PATHQ_INVALID) ag.targetState = CrowdTarget::WaitingForPath;
    }
    pathQueue_.update(kQueueIterationsPerFrame);
    for (int i : active_) {
        CrowdAgent& ag = agents_[i];
        if (ag.onMesh && ag.targetState == CrowdTarget::WaitingForPath) ApplyPathResult(ag);
    }
}

// The full search started at the end of the corridor the quick search made: the corridor so far
// and the found rest are joined.
void Crowd::ApplyPathResult(CrowdAgent& ag) {
    dtStatus status = pathQueue_.getRequestStatus(ag.targetPathqRef);
    if (dtStatusFailed(status)) {
        ag.targetPathqRef = DT_PATHQ_INVALID;
        ag.targetState = ag.targetRef ? CrowdTarget::Requesting : CrowdTarget::Failed;
        ag.targetReplanTime = 0.0f;
        return;
    }
    if (!dtStatusSucceed(status)) return;  // still searching
    const dtPolyRef* path = ag.corridor.getPath();
    const int npath = ag.corridor.getPathCount();
    float targetPos[3];
    dtVcopy(targetPos, ag.targetPos);
    dtPolyRef* res = pathResult_.data();
    const int maxRes = static_cast<int>(pathResult_.size());
    int nres = 0;
    status = pathQueue_.getPathResult(ag.targetPathqRef, res, &nres, maxRes);
    bool valid = !dtStatusFailed(status) && nres > 0;
    ag.partial = dtStatusDetail(status, DT_PARTIAL_RESULT);
    // The agent walked on while the search ran; the search began where the corridor ends.
    if (valid && path[npath - 1] != res[0]) valid = false;
    if (valid) {
        if (npath > 1) {
            if ((npath - 1) + nres > maxRes) nres = maxRes - (npath - 1);
            std::memmove(res + npath - 1, res, sizeof(dtPolyRef) * static_cast<size_t>(nres));
            std::memcpy(res, path, sizeof(dtPolyRef) * static_cast<size_t>(npath - 1));
            nres += npath - 1;
            // Where the join doubles back (A B A), drop the detour.
            for (int j = 1; j + 1 < nres; ++j) {
                if (res[j - 1] == res[j + 1]) {
                    std::memmove(res + (j - 1), res + (j + 1), sizeof(dtPolyRef) * static_cast<size_t>(nres - (j + 1)));
                    nres -= 2;
                    j = std::max(0, j - 2);
                }
            }
        }
        if (res[nres - 1] != ag.targetRef) {
            float nearest[3];
            if (dtStatusSucceed(query_->closestPointOnPoly(res[nres - 1], targetPos, nearest, nullptr)))
                dtVcopy(targetPos, nearest);
            else
                valid = false;
        }
    }
    if (valid) {
        ag.corridor.setCorridor(targetPos, res, nres);
        ag.boundary.reset();
        ag.targetState = CrowdTarget::Valid;
    } else {
        ag.targetState = CrowdTarget::Failed;
    }
    ag.targetReplanTime = 0.0f;
}

void Crowd::UpdateTopologyOptimization(float dt) {
    CrowdAgent* due = nullptr;
    for (int i : active_) {
        CrowdAgent& ag = agents_[i];
        if (!ag.onMesh || ag.targetState == CrowdTarget::None) continue;
        if (!(ag.params.updateFlags & kCrowdOptimizeTopology)) continue;
        ag.topologyOptTime += dt;
        if (ag.topologyOptTime >= kTopologyInterval && (!due || ag.topologyOptTime > due->topologyOptTime)) due = &ag;
    }
    if (!due) return;
    due->corridor.optimizePathTopology(query_, &filter_);
    due->topologyOptTime = 0.0f;
}

}  // namespace engine::nav_detail
