/*
 * Gives the member states their movement and target search. Move combines the squad's anchor with
 * the member's stored offset, sends the agent to the matching point on the navigation mesh and
 * picks the animations. FaceTarget prefers the closest enemy, takes the closest pile when there is
 * none, and returns the horizontal direction to it. All turning ends in TurnVisualTowards, which
 * rotates only the visible body.
 */
#include "combat/player_base_state.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/mob_controller.h"
#include "combat/player_state_machine.h"
#include "engine/nav/nav_mesh.h"

namespace Brasswick {
namespace {
constexpr float kMeshSnap = 2.0f;
constexpr float kArrived = 0.1f;
constexpr float kStickMoving = 0.01f;
constexpr float kRepathDistance = 0.05f;

template <class T>
T* Closest(const std::vector<engine::Handle<T>>& list, glm::vec3 from) {
    T* best = nullptr;
    float bestD = 0.0f;
    for (const auto& h : list) {
        T* t = h.Get();
        // Handles that resolve to nothing are skipped, so an empty list or one full of them gives
        // null.
        if (!t) continue;
        const glm::vec3 d = t->transform().position() - from;
        const float d2 = glm::dot(d, d);
        if (!best || d2 < bestD) best = t, bestD = d2;  // strict: on a tie the earlier entry stays
    }
    return best;
}
}  // namespace

bool PlayerBaseState::CheckNearbyTarget() const {
    return GetClosestTarget() != nullptr || GetClosestPile() != nullptr;
}

StateMachine* PlayerBaseState::GetClosestTarget() const {
    return Closest(stateMachine.listEnemyInRange, stateMachine.transform().position());
}

BaseComponent* PlayerBaseState::GetClosestPile() const {
    return Closest(stateMachine.listPileInRange, stateMachine.transform().position());
}

// A missing agent counts as arrived; one that still has a path does not, whatever its remaining
// distance.
bool PlayerBaseState::AtEndOfPath() const {
    const engine::NavMeshAgent* agent = stateMachine.Agent.Get();
    if (!agent) return true;
    if (agent->hasPath()) return false;
    return agent->remainingDistance() <= agent->stoppingDistance + pathEndThreshold;
}

void PlayerBaseState::Move(float deltaTime) {
    PlayerStateMachine& m = stateMachine;
    const glm::vec3 anchor = m.anchorPosition();
    // With the anchor at (10, 0, 5), direction (2, 0, 0) and distance 1.5 the goal is (8.5, 0, 5).
    // Distance 0 means the anchor itself and avoids normalising a zero direction, which would give
    // NaN.
    const glm::vec3 p = m.distance > 0.0f ? anchor - glm::normalize(m.direction) * m.distance : anchor;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(p, kMeshSnap, hit)) {
        // Asking again for the same point would queue a new path request every frame.
        engine::NavMeshAgent* agent = m.Agent.Get();
        if (agent && agent->isActiveAndEnabled() && glm::length(agent->destination() - hit.position) > kRepathDistance)
            agent->SetDestination(hit.position);
        m.destinationInMesh = hit.position;
    }
    if (!m.isMainPlayer()) {
        // Computer-driven squads have no stick: the path alone says whether the member walks.
        if (!m.isAttacking) m.PlayUpperAnim(AnimType::Run, false);
        engine::NavMeshAgent* agent = m.Agent.Get();
        if (agent && agent->hasPath()) {
            m.PlayLowerAnim(AnimType::Run, false);
            TurnVisualTowards(m.destinationInMesh - m.transform().position(), m.RotationDamping * deltaTime);
        } else {
            m.PlayLowerAnim(AnimType::Idle, false);
        }
        return;
    }
    const glm::vec2 stick = m.joystickAxes();
    const glm::vec3 here = m.transform().position();
    const float toGoal = glm::length(here - m.destinationInMesh);
    // Two cases count as walking: a path is still open and the goal is over 0.1 away, or the
    // member sits on its goal while the stick is pushed. The second keeps the run animation from
    // flickering to idle when a member keeps pace with the anchor.
    const bool moving = (!AtEndOfPath() && toGoal > kArrived) || (toGoal <= kArrived && glm::length(stick) > kStickMoving);
    if (moving) {
        if (!m.isAttacking) m.PlayUpperAnim(AnimType::Run, false);
        m.PlayLowerAnim(AnimType::Run, false);
    } else {
        m.PlayLowerAnim(AnimType::Idle, false);
    }
    if (!m.isAttacking) FaceMovementDirection(glm::vec3(stick.x, 0.0f, stick.y), deltaTime, 1.0f);
}

void PlayerBaseState::FaceMovementDirection(glm::vec3 v, float deltaTime, float speed) {
    PlayerStateMachine& m = stateMachine;
    // Squads without a stick are turned by Move instead, along their path.
    if (!m.isMainPlayer()) return;
    TurnVisualTowards(v, m.RotationDamping * deltaTime * speed);
}

void PlayerBaseState::TurnVisualTowards(glm::vec3 v, float factor) {
    v.y = 0.0f;
    if (glm::length(v) <= 0.01f) return;
    engine::GameObject* visual = stateMachine.Visual.Get();
    if (!visual) return;
    // +Z is forward and +X right: the basis (right, up, forward) as columns.
    const glm::vec3 f = glm::normalize(v);
    // Flattening v first keeps f at a right angle to the up axis, so this cross product is never
    // zero.
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    const glm::quat goal = glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
    // A damping of 10 and a 0.02 s frame give 0.2 of the remaining turn, or 0.4 from FaceTarget;
    // the clamp stops a long frame from overshooting.
    const float t = glm::clamp(factor, 0.0f, 1.0f);
    visual->transform().SetRotation(glm::normalize(glm::slerp(visual->transform().rotation(), goal, t)));
}

glm::vec3 PlayerBaseState::FaceTarget(float deltaTime) {
    const glm::vec3 here = stateMachine.transform().position();
    engine::Component* target = GetClosestTarget();
    if (!target) target = GetClosestPile();
    // Zero tells PlayerAttackState that there is nothing to aim at.
    if (!target) return glm::vec3(0.0f);
    const glm::vec3 t = target->transform().position();
    const glm::vec3 v(t.x - here.x, 0.0f, t.z - here.z);
    FaceMovementDirection(v, deltaTime, 2.0f);
    return v;
}

}  // namespace Brasswick
