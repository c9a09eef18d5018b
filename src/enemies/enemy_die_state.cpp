/*
 * Takes a dead enemy out of play entirely in Enter: it stops moving, colliding and sensing,
 * announces its death, and is hidden after deathDelay.
 */
#include "enemies/enemy_die_state.h"

#include "core/manager_event.h"
#include "enemies/enemy_state_machine.h"
#include "enemies/enemy_targeter.h"

namespace Brasswick {

void EnemyDieState::Enter() {
    EnemyStateMachine& m = stateMachine;
    m.isDead = true;
    if (engine::NavMeshAgent* agent = m.Agent.Get()) agent->SetEnabled(false);
    if (engine::ParticleSystem* ps = m.psCrit.Get()) {
        ps->Stop(true);
        ps->gameObject()->SetActive(false);
    }
    if (engine::Collider* col = m.Col.Get()) col->SetEnabled(false);
    // A flash timer still pending from Hit checks for this colour and leaves it, so the body stays
    // grey.
    m.mat.Tint(EnemyStateMachine::kDeadColor);
    m.listTarget.clear();
    m.target = nullptr;
    if (EnemyTargeter* t = m.Targeter.Get()) t->DisableCol();
    m.PlayUpperAnim(AnimType::Die, false);
    m.PlayLowerAnim(AnimType::Die, false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, m.ID);
    engine::Handle<engine::GameObject> body = m.gameObject();
    // The handle is looked up when the timer fires, as the body may be gone by then; InitStats
    // stops this timer on reuse.
    m.managerTimer.Set(m.dieKey(), m.deathDelay, [body] {
        if (engine::GameObject* g = body.Get()) g->SetActive(false);
    });
}

}  // namespace Brasswick
