/*
 * Places pooled objects once the level has started, either on a timer or in a fixed number. The
 * start comes from the game-start event or, for a weapon set up later, from Init. Both lead to
 * Begin, which sets the flag that Update waits for.
 */
#include "combat/summoning_weapon.h"

#include "combat/level_start.h"
#include "combat/state_machine.h"
#include "core/manager_event.h"
#include "engine/core/transform.h"

namespace Brasswick {

void SummoningWeapon::Awake() {
    LevelStart::Listen();
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, this, &SummoningWeapon::OnGameStart);
}

void SummoningWeapon::Init(StateMachine* sm, int layer, WeaponType type, bool canAffectRange) {
    // The base Init sets currentTime to -1, so Begin must come after it to make the first timed
    // object wait.
    Weapon::Init(sm, layer, type, canAffectRange);
    if (LevelStart::HasStarted()) Begin();
}

void SummoningWeapon::OnGameStart(const EventPayload&) { Begin(); }

void SummoningWeapon::Begin() {
    gameStarted_ = true;
    startAttack = true;
    currentTime = AttackTime;
}

void SummoningWeapon::Update() {
    Weapon::Update();
    if (!gameStarted_) return;
    if (ObjectNumber == kUnlimited) {
        if (currentTime <= 0.0f) Summon();
    } else if (ObjectNumber > 0) {
        // A limited weapon ignores the cooldown: with ObjectNumber 3 it summons on three updates
        // in a row.
        Summon();
        --ObjectNumber;
    }
}

SummoningObject* SummoningWeapon::Summon() {
    SummoningObject* s = Ez::GetClone(listSummoningObject, 0, false);
    // Restarted even when the pool gives nothing, so an unlimited weapon waits a full AttackTime
    // before trying again.
    currentTime = AttackTime;
    if (!s) return nullptr;
    s->Init(muzzlePosition() + spawnPosOffset, WeaponDamage, glm::quat(1, 0, 0, 0), owner.Get(), false, layerHit);
    if (StateMachine* sm = owner.Get()) s->transform().SetPosition(sm->transform().position());
    ++summoned_;
    return s;
}

}  // namespace Brasswick
