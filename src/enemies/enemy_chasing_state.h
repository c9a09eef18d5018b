#pragma once
// Running to within weapon range of the target: the destination is re-planned at most once per
// chasingThinkingTime.
#include <glm/glm.hpp>

#include "enemies/enemy_base_state.h"

namespace Brasswick {

class EnemyChasingState : public EnemyBaseState {
public:
    // Range counts as reached this much beyond AttackRange, so a unit at the edge does not
    // flicker between chasing and shooting.
    static constexpr float kRangeSlack = 0.5f;

    using EnemyBaseState::EnemyBaseState;
    void Enter() override;
    void Tick(float deltaTime) override;
    const char* Name() const override { return "EnemyChasingState"; }

    // The point at `range` from the target on the line towards the enemy.
    static glm::vec3 ChaseDestination(glm::vec3 targetPos, glm::vec3 enemyPos, float range);
};

}  // namespace Brasswick
