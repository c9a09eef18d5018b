#pragma once
// Standing and shooting: one shot on entry, then one every AttackSpeed seconds; the upper body
// shows each later shot for 0.4 s before it goes back to idle.
#include "enemies/enemy_base_state.h"

namespace Brasswick {

class EnemyAttackState : public EnemyBaseState {
public:
    explicit EnemyAttackState(EnemyStateMachine& machine);
    void Enter() override;
    void Tick(float deltaTime) override;
    const char* Name() const override { return "EnemyAttackState"; }

    float shotCountdown = 0.0f;
    // The upper body has gone back to idle since the last shot.
    bool returnedToIdle = false;
    // Tells this entry's return-to-idle timer from an older one.
    unsigned serial = 0;
};

}  // namespace Brasswick
