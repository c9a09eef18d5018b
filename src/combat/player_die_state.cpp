/*
 * Marks the member as dying, greys it, takes it off the mesh and out of collisions, then tells the
 * squad and starts the timer that deactivates the body.
 */
#include "combat/player_die_state.h"

#include <string>

#include "combat/player_state_machine.h"
#include "core/manager_event.h"

namespace Brasswick {

PlayerDieState::PlayerDieState(PlayerStateMachine& machine) : PlayerBaseState(machine), timer(false, &machine) {}

void PlayerDieState::Enter() {
    PlayerStateMachine& m = stateMachine;
    // Set before the event goes out, so a hit or victory arriving during the raise is ignored.
    m.MarkDying();
    m.mat.Tint(PlayerStateMachine::kDeadTint);
    m.PlayUpperAnim(AnimType::Die, false);
    m.PlayLowerAnim(AnimType::Die, false);
    if (engine::NavMeshAgent* agent = m.Agent.Get()) agent->SetEnabled(false);
    if (engine::Collider* col = m.Col.Get()) col->SetEnabled(false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_PLAYER_DIE, &m);
    engine::Handle<engine::GameObject> body = m.gameObject();
    // The ID in the key keeps members' timers apart.
    timer.Set("Player" + std::to_string(m.ID) + "Die", PlayerStateMachine::kDeathSeconds, [body] {
        if (engine::GameObject* g = body.Get()) g->SetActive(false);
    });
}

}  // namespace Brasswick
