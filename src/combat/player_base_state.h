#pragma once
// What every squad member state shares: keeping formation, finding and facing targets.
#include <glm/glm.hpp>

#include "combat/state.h"

namespace Brasswick {

class PlayerStateMachine;
class StateMachine;
class BaseComponent;

class PlayerBaseState : public State {
public:
    explicit PlayerBaseState(PlayerStateMachine& machine) : stateMachine(machine) {}

    PlayerStateMachine& stateMachine;
    float pathEndThreshold = 0.1f;

protected:
    bool CheckNearbyTarget() const;
    void Move(float deltaTime);
    bool AtEndOfPath() const;
    void FaceMovementDirection(glm::vec3 v, float deltaTime, float speed);
    glm::vec3 FaceTarget(float deltaTime);
    // Turns the visible body towards the horizontal direction v by the fraction `factor`.
    void TurnVisualTowards(glm::vec3 v, float factor);
    StateMachine* GetClosestTarget() const;
    BaseComponent* GetClosestPile() const;
};

}  // namespace Brasswick
