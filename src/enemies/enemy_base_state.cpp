/*
 * Supplies target choice and aiming for the enemy states. A state's tick calls RetargetOrGoIdle,
 * which asks GetClosestTarget; that searches through NearestLivingTarget only when the thinking
 * countdown has run out. The target list and countdown live on the unit, so they carry over from
 * one state to the next.
 */
#include "enemies/enemy_base_state.h"

#include <algorithm>

#include "combat/player_state_machine.h"
#include "enemies/enemy_state_machine.h"

namespace Brasswick {

PlayerStateMachine* NearestLivingTarget(EnemyStateMachine& m) {
    std::erase_if(m.listTarget, [](const engine::Handle<PlayerStateMachine>& h) {
        const PlayerStateMachine* p = h.Get();
        return !p || p->CurrentHp <= 0.0f;
    });
    // A fallen target is no target either, or the unit would aim at the body for ever.
    if (const PlayerStateMachine* t = m.target.Get(); !t || t->CurrentHp <= 0.0f) m.target = nullptr;
    const glm::vec3 here = m.transform().position();
    PlayerStateMachine* best = nullptr;
    float bestD2 = 0.0f;
    for (const auto& h : m.listTarget) {
        // Cannot be null: the erase above removed empty handles.
        PlayerStateMachine* p = h.Get();
        const glm::vec3 d = p->transform().position() - here;
        const float d2 = glm::dot(d, d);
        if (!best || d2 < bestD2) best = p, bestD2 = d2;
    }
    return best;
}

PlayerStateMachine* EnemyBaseState::GetClosestTarget() {
    EnemyStateMachine& m = stateMachine;
    if (m.currentThinkingTime > 0.0f) return nullptr;
    PlayerStateMachine* best = NearestLivingTarget(m);
    // Restarts even when nobody was found, so a fruitless search is not repeated at once.
    m.currentThinkingTime = m.thinkingTime;
    return best;
}

bool EnemyBaseState::RetargetOrGoIdle() {
    EnemyStateMachine& m = stateMachine;
    if (PlayerStateMachine* closest = GetClosestTarget()) m.target = closest;
    // The list is pruned only by a search, so until the next one a fallen member still in it keeps
    // the unit from going idle.
    if (m.listTarget.empty() && !m.target.Get()) {
        m.GoIdle();
        return false;
    }
    return true;
}

float EnemyBaseState::DistanceTo(const PlayerStateMachine& member) const {
    glm::vec3 d = member.transform().position() - stateMachine.transform().position();
    d.y = 0.0f;
    return glm::length(d);
}

void EnemyBaseState::LookAt(const PlayerStateMachine& member) {
    engine::Transform& t = stateMachine.transform();
    glm::vec3 at = member.transform().position();
    // Aims at the unit's own height, so it turns without tilting.
    at.y = t.position().y;
    // Almost on top of each other there is no usable direction, so the old facing stays.
    if (glm::length(at - t.position()) > 0.01f) t.LookAt(at);
}

}  // namespace Brasswick
