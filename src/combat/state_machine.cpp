/*
 * Runs a unit's current state, passes on the hits it takes and plays its two animation layers.
 * Update ticks the state, SwitchState replaces it, and Hit lowers health before ReportHit tells
 * the listeners. A unit with no state simply skips its tick.
 */
#include "combat/state_machine.h"

#include "combat/character_hit.h"
#include "combat/combat_watch.h"
#include "combat/manager_animator.h"
#include "combat/shown_units.h"
#include "core/ez.h"
#include "engine/core/engine.h"

namespace Brasswick {

StateMachine::~StateMachine() = default;

void StateMachine::Awake() {
    // The fallback must come before Collect, which gathers from Visual.
    if (!Visual) Visual = gameObject();
    mat.Collect(Visual.Get());
    if (!Mesh && !mat.empty()) Mesh = mat.renderers().front();
}

void StateMachine::OnEnable() { ShowUnit(*this); }
void StateMachine::OnDisable() { HideUnit(*this); }

void StateMachine::Update() {
    if (!currentState_) return;
    ticking_ = true;
    currentState_->Tick(Ez::TimeMod());
    ticking_ = false;
    retired_.reset();
}

// The old state is still current during its Exit, and the new one already is during its Enter.
// Passing null leaves the unit without a state and clears stateName.
void StateMachine::SwitchState(std::unique_ptr<State> newState) {
    stateName = newState ? newState->Name() : "";
    if (currentState_) currentState_->Exit();
    std::unique_ptr<State> old = std::move(currentState_);
    currentState_ = std::move(newState);
    if (ticking_ && old) retired_ = std::move(old);  // the caller's Tick is still running
    if (currentState_) currentState_->Enter();
}

void StateMachine::Hit(float damage, StateMachine* attacker, bool) {
    // Health is not clamped: 15 damage on 10 health leaves -5, so test for zero or less.
    CurrentHp -= damage;
    ReportHit(attacker);
}

void StateMachine::ReportHit(StateMachine* attacker) {
    CharacterHit hit;
    hit.attacker = attacker;
    hit.receiver = this;
    TellHit(hit);
    if (const CombatWatch* watch = engine::EngineLocalIfMade<CombatWatch>(); watch && watch->hit) watch->hit(hit);
}

WeaponType StateMachine::weaponType() const {
    const CharacterWeapons* w = ManagerWeapon.Get();
    return w ? w->currentWeaponType : WeaponType::NONE;
}

void StateMachine::PlayUpperAnim(AnimType type, bool force) {
    // The clip also depends on the weapon, so after a weapon change the same pose needs `force` to
    // be refreshed.
    if (type == currentUpperAnim && !force) return;
    currentUpperAnim = type;
    if (engine::Animator* a = Animator.Get())
        a->CrossFadeInFixedTime(ManagerAnimator::GetUpperAnim(type, weaponType()), kCrossFadeSeconds, 0);
}

void StateMachine::PlayLowerAnim(AnimType type, bool force) {
    if (type == currentLowerAnim && !force) return;
    currentLowerAnim = type;
    if (engine::Animator* a = Animator.Get())
        a->CrossFadeInFixedTime(ManagerAnimator::GetLowerAnim(type, weaponType()), kCrossFadeSeconds, 1);
}

}  // namespace Brasswick
