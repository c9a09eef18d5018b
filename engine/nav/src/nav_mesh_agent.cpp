/*
 * Forwards the component's calls to the navigation system's shared Impl and answers its queries
 * from the crowd agent found through crowdIndex_. Calls that change the route or position go
 * through Crowd(), so pending surfaces are built first; queries build nothing. Flags such as
 * requestQueued_ and hasDestination_ live on the component but are written by the Impl too.
 * Without a crowd agent, queries fall back to zero, Invalid or the transform.
 */
#include "engine/nav/nav_mesh_agent.h"

#include "detour_glue.h"
#include "engine/core/game_object.h"
#include "nav_system_impl.h"

namespace engine {
namespace {
// Surfaces are built before the Impl is handed out, because its SetDestination and Warp refuse
// while hasMesh is false.
NavSystem::Impl* Crowd() {
    NavSystem* s = NavSystem::Current();
    if (!s) return nullptr;
    s->BuildPendingSurfaces();
    return &s->impl();
}
}  // namespace

void NavMeshAgent::OnEnable() {
    NavSystem* s = NavSystem::Current();
    if (!s) return;  // nothing to walk on until a surface installs navigation
    s->impl().Register(*this);
}

// The flags are cleared here as well, since Unregister is skipped without a system and returns
// early for an unlisted agent.
void NavMeshAgent::OnDisable() {
    if (NavSystem* s = NavSystem::Current()) s->impl().Unregister(*this);
    hasDestination_ = false;
    arrived_ = false;
    requestQueued_ = false;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    NavSystem::Impl* m = Crowd();
    if (!m || !isActiveAndEnabled()) return false;
    // An agent enabled before any system existed was never listed, so it joins now.
    if (listIndex_ < 0) m->Register(*this);
    return m->SetDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    if (NavSystem::Impl* m = Crowd())
        m->ResetPath(*this);
    else
        hasDestination_ = arrived_ = requestQueued_ = false;
}

// The old path is dropped only once mesh is found near the point; the agent then leaves the crowd
// and rejoins at the new place.
bool NavMeshAgent::Warp(glm::vec3 point) {
    NavSystem::Impl* m = Crowd();
    if (!m || !isActiveAndEnabled()) return false;
    if (listIndex_ < 0) m->Register(*this);
    return m->Warp(*this, point);
}

void NavMeshAgent::Move(glm::vec3 offset) {
    if (NavSystem::Impl* m = Crowd(); m && listIndex_ >= 0)
        m->Move(*this, offset);
    else
        transform().SetPosition(transform().position() + offset);
}

void NavMeshAgent::SetStopped(bool stopped) { isStopped_ = stopped; }

bool NavMeshAgent::pathPending() const {
    // Checked first: until the queued request is handed over, the crowd agent still shows its
    // previous state.
    if (requestQueued_) return true;
    const NavSystem* s = NavSystem::Current();
    if (!s || !hasDestination_) return false;
    const nav_detail::CrowdAgent* ag = const_cast<NavSystem*>(s)->impl().CrowdAgent(*this);
    return ag && ag->pathPending();
}

bool NavMeshAgent::hasPath() const {
    if (!hasDestination_ || arrived_ || pathPending()) return false;
    const nav_detail::CrowdAgent* ag = NavSystem::Current() ? NavSystem::Current()->impl().CrowdAgent(*this) : nullptr;
    return ag && ag->targetState == nav_detail::CrowdTarget::Valid;
}

bool NavMeshAgent::isOnNavMesh() const { return crowdIndex_ >= 0; }

// Invalid also covers a search still running, not just a failed one.
NavMeshPathStatus NavMeshAgent::pathStatus() const {
    const nav_detail::CrowdAgent* ag = NavSystem::Current() ? NavSystem::Current()->impl().CrowdAgent(*this) : nullptr;
    if (!ag || !hasDestination_ || ag->targetState != nav_detail::CrowdTarget::Valid) return NavMeshPathStatus::Invalid;
    return ag->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasDestination_) return 0.0f;
    if (arrived_) return arrivedDistance_;
    if (pathPending() || crowdIndex_ < 0) {
        // No path to measure yet, so this is the straight ground distance: an offset of (3, 5, 4)
        // gives 5, height ignored.
        const glm::vec3 d = nextPosition() - destination_;
        return glm::length(glm::vec2(d.x, d.z));
    }
    return NavSystem::Current()->impl().RemainingDistance(*this, nullptr);
}

glm::vec3 NavMeshAgent::velocity() const {
    const nav_detail::CrowdAgent* ag = NavSystem::Current() ? NavSystem::Current()->impl().CrowdAgent(*this) : nullptr;
    return ag ? nav_detail::ToVec(ag->vel) : glm::vec3(0.0f);
}

// The steering's wish before avoidance, so it can differ from velocity().
glm::vec3 NavMeshAgent::desiredVelocity() const {
    const nav_detail::CrowdAgent* ag = NavSystem::Current() ? NavSystem::Current()->impl().CrowdAgent(*this) : nullptr;
    return ag ? nav_detail::ToVec(ag->dvel) : glm::vec3(0.0f);
}

glm::vec3 NavMeshAgent::nextPosition() const {
    // crowdPosition_ lies on the mesh; baseOffset lifts it to the transform's origin.
    if (crowdIndex_ >= 0) return crowdPosition_ + glm::vec3(0, baseOffset, 0);
    return transform().position();
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath out;
    const nav_detail::CrowdAgent* ag = NavSystem::Current() ? NavSystem::Current()->impl().CrowdAgent(*this) : nullptr;
    if (!ag || !hasDestination_ || ag->targetState != nav_detail::CrowdTarget::Valid) return out;
    const auto& world = NavSystem::Current()->impl().world;
    float straight[nav_detail::kStraightCorners * 3];
    int n = 0;
    // Straightened afresh from the corridor, as the agent itself keeps at most four corners.
    world.query()->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                                    straight, nullptr, nullptr, &n, nav_detail::kStraightCorners);
    for (int i = 0; i < n; ++i) out.corners.push_back(nav_detail::ToVec(&straight[i * 3]));
    out.status = ag->partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return out;
}

}  // namespace engine
