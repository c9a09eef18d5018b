#pragma once
// What every enemy state shares: the unit it drives and the choice of the closest living target.
#include "combat/state.h"

namespace Brasswick {

class EnemyStateMachine;
class PlayerStateMachine;

// Drops fallen members from the unit's list (and a fallen current target) and returns the nearest
// of the rest, the earlier one on a tie; null when nobody is left.
PlayerStateMachine* NearestLivingTarget(EnemyStateMachine& unit);

class EnemyBaseState : public State {
public:
    explicit EnemyBaseState(EnemyStateMachine& machine) : stateMachine(machine) {}

    EnemyStateMachine& stateMachine;

    // Nothing while the thinking countdown runs (the caller keeps its target). Otherwise drops
    // fallen members from the list, returns the nearest (the earlier one on a tie) and restarts
    // the countdown.
    PlayerStateMachine* GetClosestTarget();

    // Takes the closest target when one is returned. With no target and nobody known the unit goes
    // idle and this returns false: the caller's state has been left and its tick must end.
    bool RetargetOrGoIdle();

protected:
    // Horizontal distance is what weapon range means here; squad members and enemies share the
    // ground.
    float DistanceTo(const PlayerStateMachine& member) const;
    void LookAt(const PlayerStateMachine& member);
};

}  // namespace Brasswick
