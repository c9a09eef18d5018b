#pragma once
// What every boss state shares: the boss it drives, the nearest living target (looked up every
// call, no throttle), the weapon shot, reach tests and a walk towards the target.
#include "combat/state.h"
#include "core/manager_timer.h"

namespace Brasswick {

class BossStateMachine;
class PlayerStateMachine;

class BossBaseState : public State {
public:
    static constexpr float kReachSlack = 0.5f;

    explicit BossBaseState(BossStateMachine& machine);

    BossStateMachine& stateMachine;

    // Drops fallen members from the list and returns the nearest of the rest (the first on a tie).
    PlayerStateMachine* GetClosestTarget();
    // Takes the closest member as the target when there is one.
    void TakeClosestTarget();
    // The same, then idles the boss when it knows nobody; false means the state has been left.
    bool TakeTargetOrGoIdle();
    // The weapon shot at the target, if there is one.
    void Attack();

    bool BeyondReach(const PlayerStateMachine& member) const;
    bool WithinReach(const PlayerStateMachine& member) const;
    float DistanceTo(const PlayerStateMachine& member) const;
    void LookAt(const PlayerStateMachine& member);
    // Walks to weapon range of the member, on the line towards the boss.
    void WalkTowards(const PlayerStateMachine& member);
    void ClearPath();

protected:
    // Timers of this state die with it, so their actions may touch the state. They never switch
    // state themselves (that would destroy the running timer): they leave a flag for the next tick.
    ManagerTimer timer;
    bool switchPending = false;
};

}  // namespace Brasswick
