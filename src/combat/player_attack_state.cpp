/*
 * Each tick looks for targets first and hands over to PlayerFreeLookState when none is left and
 * the state is not forced. Otherwise the member moves if it may, turns through FaceTarget and
 * shoots, a non-zero direction being the signal to fire. Exit clears isAttacking, which Move reads
 * to leave the upper body alone.
 */
#include "combat/player_attack_state.h"

#include <memory>

#include "combat/player_free_look_state.h"
#include "combat/player_state_machine.h"

namespace Brasswick {

void PlayerAttackState::Tick(float deltaTime) {
    if (!CheckNearbyTarget() && !force) {
        stateMachine.SwitchState(std::make_unique<PlayerFreeLookState>(stateMachine));
        return;
    }
    if (canMove) Move(deltaTime);
    const glm::vec3 v = FaceTarget(deltaTime);
    if (v != glm::vec3(0.0f)) {
        stateMachine.isAttacking = true;
        CharacterWeapons* weapons = stateMachine.ManagerWeapon.Get();
        if (!weapons) return;
        glm::vec3 aim;
        // A non-zero v means FaceTarget found something, so with no enemy the pile pointer cannot
        // be null.
        if (StateMachine* enemy = GetClosestTarget())
            aim = enemy->transform().position();
        else
            aim = GetClosestPile()->transform().position();
        weapons->ShootMain(aim);
        if (weapons->HasSecondWeapon()) weapons->ShootSecond(aim);
    } else if (!b) {
        stateMachine.PlayUpperAnim(AnimType::Idle, false);
        stateMachine.PlayLowerAnim(AnimType::Idle, false);
        b = true;
    }
}

void PlayerAttackState::Exit() {
    stateMachine.isAttacking = false;
    if (CharacterWeapons* weapons = stateMachine.ManagerWeapon.Get()) weapons->StopShooting();
}

}  // namespace Brasswick
