/*
 * Holds what the boss states share: health, damage, cooldown, markers and the blast trigger. Init
 * must run before the boss is used, and it also revives one that has died. The states then call
 * the GoBoss methods, which pick the next state by boss type, while Update ends a blast and runs
 * the cooldown down. Hit lowers the health, refreshes the bar and leads to the death state.
 */
#include "boss/boss_state_machine.h"

#include <memory>

#include "boss/boss_attack_states.h"
#include "boss/boss_charging_state.h"
#include "boss/boss_chasing_states.h"
#include "boss/boss_health_bar.h"
#include "boss/boss_jumping_state.h"
#include "boss/boss_life_states.h"
#include "boss/boss_spinning_state.h"
#include "combat/manager_character_weapon.h"
#include "engine/core/time.h"
#include "enemies/enemy_scaling.h"
#include "enemies/enemy_targeter.h"

namespace Brasswick {

void BossStateMachine::EndBlast() {
    blastFrame_.reset();
    if (EnemySelfDamage* blow = selfDamage.Get())
        if (engine::CapsuleCollider* c = blow->col.Get()) c->SetEnabled(false);
}

void BossStateMachine::Update() {
    // A blow struck in frame 100 keeps its trigger through that frame and loses it in the first
    // Update from frame 101 on.
    if (blastFrame_ && engine::Time::frameCount() > *blastFrame_) EndBlast();
    EnemyStateMachine::Update();
    // The last step may go slightly below zero, so readiness has to be tested with "> 0", not with
    // equality.
    if (currentSkillTime > 0.0f) currentSkillTime -= Ez::TimeMod();
}

void BossStateMachine::Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, BodyType, float triggerRange,
                            GameDifficulty mode) {
    // The body type plays no part for a boss; both overloads give the same result.
    Init(spawnPos, id, mobID, weaponType, triggerRange, mode);
}

void BossStateMachine::Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, float triggerRange,
                            GameDifficulty) {
    ID = id;
    isActive = true;
    // Bosses grow with the player's level only; the difficulty does not touch them.
    const float level = static_cast<float>(EnemyScaling::PlayerLevel());
    // maxHp belongs to this class and feeds the health bar, while MaxHp is a separate field kept
    // equal to it. A BaseHp of 100 at level 3 sets all three to 300.
    CurrentHp = maxHp = MaxHp = BaseHp * level;
    TriggerRange = triggerRange;
    // Old targets go before the targeter is set up again, so a reused boss does not chase someone
    // from its previous life.
    listTarget.clear();
    target = nullptr;
    if (EnemyTargeter* t = Targeter.Get()) t->Init(this);
    // Must be set before the blast is initialised below. A BaseDamage of 10 at level 3 gives 60,
    // and the jump and spin double that to 120.
    Damage = BaseDamage * level * 2.0f;
    MovementSpeed = BaseSpeed;
    currentSkillTime = 0.0f;
    currentThinkingTime = currentChasingThinkingTime = 0.0f;
    // PlayUpperAnim skips a repeat of the current animation; NONE lets the spawn animation
    // through.
    currentUpperAnim = currentLowerAnim = AnimType::NONE;
    if (engine::NavMeshAgent* agent = Agent.Get()) {
        agent->speed = BaseSpeed;
        // BossDieState disables the agent and the collider, so both are switched on again here,
        // the agent before it is warped.
        agent->SetEnabled(true);
        agent->SetStopped(false);
        agent->Warp(spawnPos);
    } else {
        transform().SetPosition(spawnPos);
    }
    if (engine::Collider* col = Col.Get()) col->SetEnabled(true);
    isDead = false;
    MobID = mobID;
    if (CharacterWeapons* weapons = ManagerWeapon.Get()) weapons->Init(weaponType, *this, kProjectileLayer);
    SwitchState(std::make_unique<BossSpawnState>(*this));
    blastFrame_.reset();
    if (EnemySelfDamage* blast = selfDamage.Get()) {
        blast->Init(Damage, damageRange, this);
        // Off until a special attack turns it on.
        if (engine::CapsuleCollider* c = blast->col.Get()) c->SetEnabled(false);
    }
    BossHealthBar::Show(health());
    HideMarkers();
}

void BossStateMachine::Hit(float damage, StateMachine*, bool) {
    // One death: hits on a fallen or inactive boss change nothing.
    if (isDead || !isActive || !gameObject()->activeInHierarchy()) return;
    // Overkill may leave this negative; BossHealthShare clamps the displayed share to zero.
    CurrentHp -= damage;
    MaxHp = maxHp;
    BossHealthBar::Set(health());
    ShowHit(damage, false);
    // Comes last, so the bar and the damage display are up to date before the death state
    // deactivates the object. That state sets isDead, which turns away later hits.
    if (CurrentHp <= 0.0f) GoBossDie();
}

const char* BossStateMachine::AnimName(AnimType t) {
    switch (t) {
        case AnimType::Idle: return ANIM_IDLE;
        case AnimType::Run: return ANIM_MOVE;
        case AnimType::Shoot: return ANIM_ATTACK;
        case AnimType::Die: return ANIM_DIE;
        case AnimType::Walk: return ANIM_WALK;
        case AnimType::Spawn: return ANIM_SPAWN;
        case AnimType::Spin: return ANIM_SPIN;
        case AnimType::Jump: return ANIM_JUMP;
        case AnimType::Landing: return ANIM_LANDING;
        case AnimType::StartSkill: return ANIM_START_SKILL;
        case AnimType::Charge: return ANIM_CHARGE;
        case AnimType::Impact: return ANIM_IMPACT;
        default: return "";
    }
}

void BossStateMachine::PlayUpperAnim(AnimType t, bool force) {
    // States may ask for the running animation again without restarting it; force overrides this.
    if (t == currentUpperAnim && !force) return;
    currentUpperAnim = t;
    const char* name = AnimName(t);
    if (engine::Animator* a = Animator.Get(); a && *name) a->CrossFadeInFixedTime(name, kCrossFadeSeconds, 0);
}

// A boss has one body layer: locomotion requests change nothing.
void BossStateMachine::PlayLowerAnim(AnimType, bool) {}

// Each switch builds a new state object, so flags such as landed, blasted and switchPending start
// out false on every visit.
void BossStateMachine::GoBossIdle() { SwitchState(std::make_unique<BossIdleState>(*this)); }

void BossStateMachine::GoBossChasing() {
    switch (type) {
        case BossType::Orange: SwitchState(std::make_unique<OrangeBossChasingState>(*this)); break;
        case BossType::Green: SwitchState(std::make_unique<GreenBossChasingState>(*this)); break;
        case BossType::Blue: SwitchState(std::make_unique<BlueBossChasingState>(*this)); break;
        // Without a type there is nothing to switch to, and the boss stays in its current state.
        case BossType::NONE: break;
    }
}

void BossStateMachine::GoBossAttack() {
    switch (type) {
        case BossType::Orange: SwitchState(std::make_unique<OrangeBossAttackState>(*this)); break;
        case BossType::Green: SwitchState(std::make_unique<GreenBossAttackState>(*this)); break;
        case BossType::Blue: SwitchState(std::make_unique<BlueBossAttackState>(*this)); break;
        case BossType::NONE: break;
    }
}

void BossStateMachine::GoBossSpecial() {
    switch (type) {
        case BossType::Orange: SwitchState(std::make_unique<BossJumpingState>(*this)); break;
        case BossType::Green: SwitchState(std::make_unique<BossSpinningState>(*this)); break;
        case BossType::Blue: SwitchState(std::make_unique<BossChargingState>(*this)); break;
        case BossType::NONE: break;
    }
}

void BossStateMachine::GoBossDie() { SwitchState(std::make_unique<BossDieState>(*this)); }

void BossStateMachine::ShowMarker(engine::GroundMarker* marker, bool visible) {
    if (marker) marker->gameObject()->SetActive(visible);
}

// Needed on death as well as at the end of an attack, because the jump detaches its circles from
// the boss and deactivating the boss would not hide them.
void BossStateMachine::HideMarkers() {
    ShowMarker(chargeZone.Get(), false);
    ShowMarker(limitZone.Get(), false);
    ShowMarker(fillZone.Get(), false);
}

}  // namespace Brasswick

namespace Brasswick {

void BossStateMachine::Blast() {
    if (EnemySelfDamage* blow = selfDamage.Get())
        if (engine::CapsuleCollider* c = blow->col.Get()) {
            c->SetEnabled(true);
            // Recorded only when a trigger was really enabled, so Update has nothing to end
            // otherwise.
            blastFrame_ = engine::Time::frameCount();
        }
    if (engine::ParticleSystem* ps = psBlast.Get()) {
        // Stopped first, so a burst still running from an earlier blow starts afresh.
        ps->Stop(true);
        ps->Play();
    }
}

}  // namespace Brasswick
