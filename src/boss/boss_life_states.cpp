#include "boss/boss_life_states.h"

#include "boss/boss_state_machine.h"
#include "core/manager_event.h"
#include "enemies/enemy_targeter.h"

namespace Brasswick {

void BossSpawnState::Enter() {
    BossStateMachine& m = stateMachine;
    m.PlayUpperAnim(AnimType::Spawn, false);
    if (m.type == BossType::Green) timer.Set("Green Spawn Anim", kGreenSpawnSeconds, [this] { switchPending = true; });
    // Blue and Orange are ready at once; a boss without a type never leaves this state.
    if (m.type == BossType::Blue || m.type == BossType::Orange) switchPending = true;
}

void BossSpawnState::Tick(float) {
    if (switchPending) stateMachine.GoBossIdle();
}

void BossIdleState::Enter() { stateMachine.PlayUpperAnim(AnimType::Idle, false); }

void BossIdleState::Tick(float) {
    BossStateMachine& m = stateMachine;
    if (m.type == BossType::NONE || m.listTarget.empty()) return;
    m.GoBossChasing();
}

void BossDieState::Enter() {
    BossStateMachine& m = stateMachine;
    m.isDead = true;
    if (engine::NavMeshAgent* agent = m.Agent.Get()) agent->SetEnabled(false);
    if (engine::Collider* col = m.Col.Get()) col->SetEnabled(false);
    if (EnemySelfDamage* blast = m.selfDamage.Get())
        if (engine::CapsuleCollider* c = blast->col.Get()) c->SetEnabled(false);
    // Markers left in the world by a jump must not outlive the boss.
    m.HideMarkers();
    m.listTarget.clear();
    m.target = nullptr;
    m.PlayUpperAnim(AnimType::Die, false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BOSS_DIE, m.ID);
    m.gameObject()->SetActive(false);
}

}  // namespace Brasswick
