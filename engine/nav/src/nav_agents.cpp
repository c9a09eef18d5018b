// The crowd side of NavMeshAgent: joining and leaving the crowd, destinations, warps and moves.
#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "detour_glue.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "nav_system_impl.h"

namespace engine {

using nav_detail::ToFloats;
using nav_detail::ToVec;
using nav_detail::kStraightCorners;

void NavSystem::Impl::Register(NavMeshAgent& a) {
    if (a.listIndex_ >= 0) return;
    a.listIndex_ = static_cast<int>(agents.size());
    agents.push_back(&a);
    if (hasMesh) AddToCrowd(a);
}

void NavSystem::Impl::Unregister(NavMeshAgent& a) {
    if (a.listIndex_ < 0) return;
    RemoveFromCrowd(a);
    const int i = a.listIndex_;
    agents[i] = agents.back();
    agents[i]->listIndex_ = i;
    agents.pop_back();
    a.listIndex_ = -1;
    a.requestQueued_ = false;
}

glm::vec3 NavSystem::Impl::PlacementExtents(const NavMeshAgent& a) const {
    const float side = std::max(1.0f, a.radius * 2.0f);
    return {side, std::max(2.0f, a.height), side};
}

nav_detail::CrowdAgent* NavSystem::Impl::CrowdAgent(const NavMeshAgent& a) const {
    if (!crowd || a.crowdIndex_ < 0) return nullptr;
    return crowd->Agent(a.crowdIndex_);
}

bool NavSystem::Impl::AddToCrowd(NavMeshAgent& a) {
    if (!crowd || a.crowdIndex_ >= 0) return a.crowdIndex_ >= 0;
    Transform& t = a.transform();
    const glm::vec3 feet = t.position() - glm::vec3(0, a.baseOffset, 0);
    glm::vec3 nearest;
    if (!world.Nearest(feet, PlacementExtents(a), filter, &nearest)) return false;
    nav_detail::CrowdAgentParams p{};
    p.radius = a.radius;
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    p.maxSpeed = a.speed;
    p.collisionQueryRange = CollisionQueryRange(a, self.settings_);
    p.pathOptimizationRange = a.radius * 30.0f;
    p.separationWeight = a.separationWeight;
    p.updateFlags = nav_detail::kCrowdAnticipateTurns | nav_detail::kCrowdOptimizeTopology | nav_detail::kCrowdSeparation;
    p.userData = &a;
    float pos[3];
    ToFloats(nearest, pos);
    const int idx = crowd->AddAgent(pos, p);
    if (idx < 0) {
        if (!warnedFull) Log::Error("navmesh: the crowd is full; raise NavCrowdSettings::maxAgents");
        warnedFull = true;
        return false;
    }
    a.crowdIndex_ = idx;
    byCrowdIndex[idx] = &a;
    a.crowdPosition_ = nearest;
    if (a.updatePosition) {
        t.SetPosition(nearest + glm::vec3(0, a.baseOffset, 0));
        a.lastSynced_ = t.position();
    }
    // A destination asked for while off the mesh: its request was passed over, so ask again.
    if (a.requestQueued_) requests.emplace_back(&a);
    return true;
}

void NavSystem::Impl::RemoveFromCrowd(NavMeshAgent& a) {
    if (a.crowdIndex_ < 0) return;
    if (crowd) {
        crowd->RemoveAgent(a.crowdIndex_);
        byCrowdIndex[a.crowdIndex_] = nullptr;
    }
    a.crowdIndex_ = -1;
}

void NavSystem::Impl::Queue(NavMeshAgent& a) {
    if (a.requestQueued_) return;
    a.requestQueued_ = true;
    requests.emplace_back(&a);
}

bool NavSystem::Impl::SetDestination(NavMeshAgent& a, glm::vec3 target) {
    if (!hasMesh) return false;
    // Most new destinations (formation slots, chased targets) are a step from the last one.
    if (SlideDestination(a, target)) return true;
    glm::vec3 nearest;
    const dtPolyRef ref = world.Nearest(target, PlacementExtents(a), filter, &nearest);
    if (!ref) return false;
    if (const nav_detail::CrowdAgent* ag = CrowdAgent(a))
        if (world.Island(ag->corridor.getFirstPoly()) != world.Island(ref)) return false;
    a.destination_ = nearest;
    a.destinationRef_ = ref;
    a.hasDestination_ = true;
    a.arrived_ = false;
    Queue(a);
    return true;
}

// A destination that moved a little drags the end of the current path along the mesh: no search.
// False when it cannot: no valid path yet, too far, or the way there is blocked or off the mesh.
bool NavSystem::Impl::SlideDestination(NavMeshAgent& a, glm::vec3 target) {
    nav_detail::CrowdAgent* ag = CrowdAgent(a);
    const float slide = self.settings_.retargetSlide;
    if (!ag || slide <= 0.0f || a.requestQueued_ || !a.hasDestination_) return false;
    if (ag->targetState != nav_detail::CrowdTarget::Valid || ag->partial || ag->corridor.getPathCount() == 0) return false;
    if (glm::distance(target, a.destination_) > slide) return false;
    // Far above or below the old end: another floor, not a slide.
    if (std::abs(target.y - a.destination_.y) > a.height) return false;
    float pos[3];
    ToFloats(target, pos);
    if (!ag->corridor.moveTargetPosition(pos, world.query(), &filter)) return false;
    const glm::vec3 reached = ToVec(ag->corridor.getTarget());
    const glm::vec2 miss(reached.x - target.x, reached.z - target.z);
    if (glm::dot(miss, miss) > 1e-4f) {
        // Blocked on the way (a wall between, the mesh edge): search properly; the request
        // replaces the corridor end that was dragged.
        return false;
    }
    dtVcopy(ag->targetPos, ag->corridor.getTarget());
    ag->targetRef = ag->corridor.getLastPoly();
    a.destination_ = reached;
    a.destinationRef_ = ag->targetRef;
    a.arrived_ = false;
    return true;
}

void NavSystem::Impl::ResetPath(NavMeshAgent& a) {
    a.hasDestination_ = false;
    a.arrived_ = false;
    a.requestQueued_ = false;
    if (a.crowdIndex_ >= 0 && crowd) crowd->ResetMoveTarget(a.crowdIndex_);
}

bool NavSystem::Impl::Warp(NavMeshAgent& a, glm::vec3 point) {
    if (!hasMesh) return false;
    glm::vec3 nearest;
    if (!world.Nearest(point - glm::vec3(0, a.baseOffset, 0), PlacementExtents(a), filter, &nearest)) return false;
    ResetPath(a);
    RemoveFromCrowd(a);
    a.transform().SetPosition(nearest + glm::vec3(0, a.baseOffset, 0));
    return AddToCrowd(a);
}

void NavSystem::Impl::Move(NavMeshAgent& a, glm::vec3 offset) {
    nav_detail::CrowdAgent* ag = CrowdAgent(a);
    if (!ag) {
        a.transform().SetPosition(a.transform().position() + offset);
        return;
    }
    float pos[3];
    ToFloats(ToVec(ag->npos) + offset, pos);
    ag->corridor.movePosition(pos, world.query(), &filter);
    dtVcopy(ag->npos, ag->corridor.getPos());
    ag->boundary.reset();  // the local walls are looked up again from the new place
    a.crowdPosition_ = ToVec(ag->npos);
    if (a.updatePosition) {
        a.transform().SetPosition(a.crowdPosition_ + glm::vec3(0, a.baseOffset, 0));
        a.lastSynced_ = a.transform().position();
    }
}

// Measured across the ground (x, z): path ends may sit a voxel above or below the mesh surface.
float NavSystem::Impl::RemainingDistance(const NavMeshAgent& a, bool* complete) const {
    const nav_detail::CrowdAgent* ag = CrowdAgent(a);
    if (complete) *complete = false;
    if (!ag) return 0.0f;
    const auto flat = [](const float* p, const float* q) { return std::sqrt(dtVdist2DSqr(p, q)); };
    float sum = 0.0f;
    const float* prev = ag->npos;
    for (int i = 0; i < ag->ncorners; ++i) {
        sum += flat(prev, &ag->cornerVerts[i * 3]);
        prev = &ag->cornerVerts[i * 3];
    }
    const bool reachesEnd = ag->ncorners == 0 || (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    if (reachesEnd) {
        if (ag->ncorners == 0) sum = flat(ag->npos, ag->corridor.getTarget());
        if (complete) *complete = true;
        return sum;
    }
    // The corners stop short of the end: walk the whole corridor.
    float straight[kStraightCorners * 3];
    int n = 0;
    world.query()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                                    straight, nullptr, nullptr, &n, kStraightCorners);
    sum = 0.0f;
    for (int i = 1; i < n; ++i) sum += flat(&straight[(i - 1) * 3], &straight[i * 3]);
    return sum;
}

}  // namespace engine
