/*
 * Keeps one navigation mesh and the crowd that walks on it, and moves every registered agent a
 * frame at a time. Loading a mesh takes the agents out of the old crowd, builds a new one and puts
 * them back with their destinations. Each frame first takes in what changed outside (pending
 * surfaces, moved transforms, queued path requests), then sets steering, steps the crowd, and
 * finally checks arrivals and writes positions and headings back. An agent's crowd index is its
 * tie to the crowd: below zero means it is off the mesh, and adding it is tried again each frame.
 */
#include "engine/nav/nav_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "detour_glue.h"
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "nav_system_impl.h"

namespace engine {
namespace {
// The running engine's newest navigation system.
struct InstalledNav {
    NavSystem* system = nullptr;
};
// Slower than this, neighbours drift into each other and separation is enough.
constexpr float kMinClosingSpeed = 0.5f;
// The crowd looks for the mesh under an agent it cannot place within boxes of a few times this.
constexpr float kCrowdPlacementRadius = 0.5f;
}

// Detour passes a polygon only if it shares a flag with the include mask, so one with no flags at
// all stays unwalkable even with every bit included.
NavSystem::NavSystem(NavCrowdSettings settings) : settings_(settings), impl_(std::make_unique<Impl>(*this)) {
    impl_->filter.setIncludeFlags(0xffff);
    impl_->filter.setExcludeFlags(0);
    if (Engine* e = RunningEngineOrNull()) e->Local<InstalledNav>().system = this;
}

NavSystem::~NavSystem() {
    // Agents outlive the system only at engine tear-down; they must not reach back into it.
    for (NavMeshAgent* a : impl_->agents) {
        // With both indices at -1, a later Unregister returns at once and nothing looks the agent
        // up in a crowd.
        a->crowdIndex_ = -1;
        a->listIndex_ = -1;
    }
    impl_.reset();
    // A newer system may have taken the slot since; then it stays installed.
    if (auto* installed = EngineLocalIfMade<InstalledNav>(); installed && installed->system == this)
        installed->system = nullptr;
}

NavSystem* NavSystem::Current() {
    const InstalledNav* installed = EngineLocalIfMade<InstalledNav>();
    return installed ? installed->system : nullptr;
}

NavSystem::Impl::~Impl() { FreeCrowd(); }

bool NavSystem::SetMesh(const NavMeshData& data, const NavMeshSurface* owner) {
    Impl& m = *impl_;
    // Agents leave while the old crowd still exists, and the crowd goes before the mesh it was
    // started on is replaced. If the load fails they stay registered, just outside any crowd.
    for (NavMeshAgent* a : m.agents) m.RemoveFromCrowd(*a);
    m.FreeCrowd();
    m.hasMesh = m.world.Load(data);
    m.meshOwners.clear();
    if (owner) m.meshOwners.push_back(owner->id());
    if (!m.hasMesh) {
        Log::Error("navmesh: the mesh data was refused");
        return false;
    }
    if (!m.InitCrowd()) {
        m.hasMesh = false;
        return false;
    }
    // Polygon references belong to the mesh they came from, so each destination is looked up again
    // by position.
    for (NavMeshAgent* a : m.agents)
        if (m.AddToCrowd(*a) && a->hasDestination_) m.SetDestination(*a, a->destination_);
    return true;
}

void NavSystem::ClearMesh() {
    Impl& m = *impl_;
    for (NavMeshAgent* a : m.agents) m.RemoveFromCrowd(*a);
    m.FreeCrowd();
    m.world.Load(NavMeshData{});
    m.hasMesh = false;
    m.meshOwners.clear();
}

bool NavSystem::hasMesh() const { return impl_->hasMesh; }

void NavSystem::BuildPendingSurfaces() {
    Impl& m = *impl_;
    if (m.pendingSurfaces.empty()) return;
    // Taken out first: a surface queued while another builds lands in the emptied list and waits
    // for the next call, instead of changing the list being walked.
    auto pending = std::move(m.pendingSurfaces);
    m.pendingSurfaces.clear();
    for (auto& h : pending)
        if (NavMeshSurface* s = h.Get(); s && !s->built() && s->isActiveAndEnabled()) s->Build();
}

void NavSystem::SceneUnloading() {
    impl_->pendingSurfaces.clear();
    ClearMesh();
}

bool NavSystem::Impl::InitCrowd() {
    crowd = std::make_unique<nav_detail::Crowd>();
    const NavCrowdSettings& s = self.settings_;
    if (!crowd->Init(s.maxAgents, kCrowdPlacementRadius, world.mesh())) {
        Log::Error("navmesh: the crowd could not start");
        FreeCrowd();
        return false;
    }
    // One slot per possible agent, since AddToCrowd writes straight to the index the crowd hands
    // out.
    byCrowdIndex.assign(s.maxAgents, nullptr);
    // Stock quality stays at index 0 (Detour's defaults); cheaper ones for agents with few threats.
    dtObstacleAvoidanceParams p = crowd->AvoidanceParams(kAvoidStock);
    // A sampling pass tries divs x rings + 1 velocities at most: low is 5 x 1 + 1 = 6, twice, so
    // 12; medium is 7 x 2 + 1 = 15, twice, so 30. The other fields keep their stock values.
    p.adaptiveDivs = 5;
    p.adaptiveRings = 1;
    p.adaptiveDepth = 2;
    crowd->SetAvoidanceParams(kAvoidLow, p);
    p.adaptiveDivs = 7;
    p.adaptiveRings = 2;
    p.adaptiveDepth = 2;
    crowd->SetAvoidanceParams(kAvoidMedium, p);
    return true;
}

// Leaves the agents' own crowd indices alone, so callers must have cleared those first.
void NavSystem::Impl::FreeCrowd() {
    crowd.reset();
    std::fill(byCrowdIndex.begin(), byCrowdIndex.end(), nullptr);
}

// ---- frame ----

void NavSystem::Update() {
    Impl& m = *impl_;
    BuildPendingSurfaces();
    stats_ = {};
    stats_.agents = static_cast<int>(m.agents.size());
    if (!m.hasMesh || !m.crowd) return;
    const float dt = Time::deltaTime();
    // Before the requests, so that a search starts from where the agent has been moved to.
    m.PickUpMovedTransforms();
    m.SubmitRequests();
    for (NavMeshAgent* a : m.agents)
        if (nav_detail::CrowdAgent* ag = m.CrowdAgent(*a)) m.ChooseSteering(*a, *ag, stats_);
    // A paused frame skips the step, but moves, requests and write-back still happen.
    if (dt > 0.0f) m.crowd->Update(dt);
    for (NavMeshAgent* a : m.agents) {
        if (nav_detail::CrowdAgent* ag = m.CrowdAgent(*a)) {
            m.FinishArrivals(*a, *ag);
            m.WriteBack(*a, dt);
        }
    }
    stats_.pathsWaiting = static_cast<int>(m.requests.size() - m.requestHead);
}

void NavSystem::Impl::SubmitRequests() {
    int budget = self.settings_.maxNewPathsPerFrame;
    while (requestHead < requests.size() && budget > 0) {
        NavMeshAgent* a = requests[requestHead++].Get();
        // Entries whose agent is gone, or whose request was withdrawn or already served through a
        // duplicate entry, cost no budget.
        if (!a || !a->requestQueued_) continue;
        // The queued flag stays set; AddToCrowd sees it and adds a new entry.
        if (a->crowdIndex_ < 0) continue;  // taken up again when it is back on the mesh
        a->requestQueued_ = false;
        float pos[3];
        nav_detail::ToFloats(a->destination_, pos);
        crowd->RequestMoveTarget(a->crowdIndex_, a->destinationRef_, pos);
        --budget;
        ++self.stats_.pathsStarted;
    }
    if (requestHead == requests.size()) {
        requests.clear();
        requestHead = 0;
    } else if (requestHead > 64 && requestHead * 2 > requests.size()) {
        // Dropping the served front only once it is over half the list moves fewer entries than
        // were served: 65 of 100 served moves 35, while 65 of 200 waits.
        requests.erase(requests.begin(), requests.begin() + static_cast<std::ptrdiff_t>(requestHead));
        requestHead = 0;
    }
}

void NavSystem::Impl::PickUpMovedTransforms() {
    for (size_t i = 0; i < agents.size(); ++i) {
        NavMeshAgent& a = *agents[i];
        if (a.crowdIndex_ < 0) {
            AddToCrowd(a);  // off the mesh until now
            continue;
        }
        if (!a.updatePosition) continue;
        const glm::vec3 now = a.transform().position();
        // lastSynced_ is what was last written here, so any difference is a move made from
        // outside.
        const glm::vec3 delta = now - a.lastSynced_;
        if (glm::dot(delta, delta) < 1e-8f) continue;
        if (glm::length(delta) > self.settings_.warpDistance) {
            // Warp clears the destination flag, so it is noted first. If Warp finds no mesh
            // nearby, the agent keeps its crowd place and WriteBack pulls the transform back to
            // it.
            const bool hadDestination = a.hasDestination_;
            const glm::vec3 destination = a.destination_;
            Warp(a, now);
            if (hadDestination) SetDestination(a, destination);
        } else {
            Move(a, delta);
        }
    }
}

// Detour's avoidance samples many velocities against every neighbour; most agents have nobody on
// a closing course, so they steer straight and let separation keep the spacing.
void NavSystem::Impl::ChooseSteering(NavMeshAgent& a, nav_detail::CrowdAgent& ag, NavFrameStats& stats) const {
    nav_detail::CrowdAgentParams& p = ag.params;
    const float horizon = self.settings_.avoidanceHorizon;
    p.radius = a.radius;
    p.height = a.height;
    p.maxAcceleration = a.acceleration;
    p.separationWeight = a.separationWeight;
    p.collisionQueryRange = CollisionQueryRange(a, self.settings_);
    p.pathOptimizationRange = a.radius * 30.0f;
    unsigned char flags = nav_detail::kCrowdAnticipateTurns | nav_detail::kCrowdOptimizeTopology | nav_detail::kCrowdSeparation;
    // Visibility shortcuts only pay off on paths of several polygons.
    if (horizon < 0.0f || ag.corridor.getPathCount() > 2) flags |= nav_detail::kCrowdOptimizeVisibility;
    p.obstacleAvoidanceType = kAvoidStock;
    bool avoid = a.avoidance && !a.isStopped_ && !a.arrived_;
    // A negative horizon skips the threat count: every agent that may avoid does so at stock
    // quality.
    if (avoid && horizon >= 0.0f) {
        int threats = 0;
        const glm::vec3 pos = nav_detail::ToVec(ag.npos);
        const glm::vec3 vel = nav_detail::ToVec(ag.vel);
        for (int i = 0; i < ag.nneis; ++i) {
            const nav_detail::CrowdAgent* other = crowd->Agent(ag.neis[i].idx);
            if (!other) continue;
            glm::vec2 d(other->npos[0] - pos.x, other->npos[2] - pos.z);
            glm::vec2 rel(vel.x - other->vel[0], vel.z - other->vel[2]);
            // Closing at walking pace and passing within touching distance before the horizon.
            const float rel2 = glm::dot(rel, rel);
            const float closing = glm::dot(d, rel);
            // The speed floor also keeps rel2 away from zero for the division below.
            if (rel2 < kMinClosingSpeed * kMinClosingSpeed || closing <= 0.0f) continue;
            // Time of closest approach, capped at the horizon. A neighbour 4 ahead, closing at 2:
            // 8 / 4 = 2 seconds, gap 0, a threat. With a horizon of 1 the gap is still 2, and two
            // agents of radius 0.5 (reach 1.1) ignore each other.
            const float t = std::min(closing / rel2, horizon);
            const glm::vec2 closest = d - rel * t;
            const float reach = a.radius + other->params.radius + 0.1f;
            if (glm::dot(closest, closest) < reach * reach) ++threats;
        }
        avoid = threats > 0;
        p.obstacleAvoidanceType = threats > 2 ? kAvoidMedium : kAvoidLow;
    }
    if (avoid) {
        flags |= nav_detail::kCrowdObstacleAvoidance;
        ++stats.avoiding;
    }
    p.updateFlags = flags;

    float maxSpeed = a.isStopped_ || a.arrived_ ? 0.0f : a.speed;
    if (maxSpeed > 0.0f && a.autoBraking && a.stoppingDistance > 0.0f && a.hasDestination_) {
        bool complete = false;
        const float remaining = RemainingDistance(a, &complete);
        if (complete) {
            const float room = std::max(0.0f, remaining - a.stoppingDistance);
            // The speed from which the agent can just brake within the room left, v = sqrt(2ad):
            // acceleration 8 and room 1 give 4. The floor of 0.1 keeps it creeping, or it would
            // stall just short of the arrival threshold.
            maxSpeed = std::min(maxSpeed, std::max(0.1f, std::sqrt(2.0f * a.acceleration * room)));
        }
    }
    p.maxSpeed = maxSpeed;
}

void NavSystem::Impl::FinishArrivals(NavMeshAgent& a, nav_detail::CrowdAgent& ag) {
    // While a request is queued the crowd still follows the old target, whose end must not count
    // as arrival.
    if (!a.hasDestination_ || a.arrived_ || a.requestQueued_) return;
    if (ag.targetState == nav_detail::CrowdTarget::Failed) {
        a.hasDestination_ = false;
        return;
    }
    if (ag.targetState != nav_detail::CrowdTarget::Valid) return;
    bool complete = false;
    const float remaining = RemainingDistance(a, &complete);
    const float threshold = a.stoppingDistance > 0.0f ? a.stoppingDistance + 0.01f : 0.05f;
    if (!complete || remaining > threshold) return;
    a.arrived_ = true;
    a.arrivedDistance_ = remaining;
    // Hold in place: the target stays so that a nearby new destination can slide to it.
    ag.params.maxSpeed = 0.0f;
    // Without this the leftover velocity would carry the agent on; ChooseSteering then holds its
    // top speed at zero while arrived_ is set.
    for (float* v : {ag.vel, ag.nvel, ag.dvel}) v[0] = v[1] = v[2] = 0.0f;
}

void NavSystem::Impl::WriteBack(NavMeshAgent& a, float dt) {
    const nav_detail::CrowdAgent* ag = CrowdAgent(a);
    a.crowdPosition_ = nav_detail::ToVec(ag->npos);
    if (!a.updatePosition) return;
    Transform& t = a.transform();
    t.SetPosition(a.crowdPosition_ + glm::vec3(0, a.baseOffset, 0));
    // Read back rather than copied, so that rounding inside the transform is not taken for an
    // outside move next frame.
    a.lastSynced_ = t.position();
    if (!a.updateRotation || dt <= 0.0f) return;
    const glm::vec2 v(ag->vel[0], ag->vel[2]);
    // Below 0.1 units a second the direction is too unsteady to face.
    if (glm::dot(v, v) < 0.01f) return;
    const glm::quat rotation = t.rotation();
    float current = a.writtenYaw_;
    if (rotation != a.writtenRotation_) {  // turned by someone else since
        const glm::vec3 f = rotation * glm::vec3(0, 0, 1);
        current = std::atan2(f.x, f.z);
    }
    const float target = std::atan2(v.x, v.y);
    // Wrapped to the short way round: from 170 to -170 degrees is +20, not -340.
    float diff = std::remainder(target - current, 2.0f * glm::pi<float>());
    const float step = glm::radians(a.angularSpeed) * dt;
    diff = std::clamp(diff, -step, step);
    const float yaw = std::remainder(current + diff, 2.0f * glm::pi<float>());
    t.SetRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
    a.writtenRotation_ = t.rotation();
    a.writtenYaw_ = yaw;
}

}  // namespace engine
