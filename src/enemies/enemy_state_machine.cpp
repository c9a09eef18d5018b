#include "enemies/enemy_state_machine.h"

#include <algorithm>
#include <memory>

#include "combat/manager_character_weapon.h"
#include "combat/payload_as.h"
#include "combat/player_state_machine.h"
#include "core/manager_event.h"
#include "enemies/enemy_attack_state.h"
#include "enemies/enemy_mob.h"
#include "enemies/enemy_chasing_state.h"
#include "enemies/enemy_die_state.h"
#include "enemies/enemy_idle_state.h"
#include "enemies/enemy_scaling.h"
#include "enemies/enemy_targeter.h"
#include "engine/nav/nav_mesh.h"

namespace Brasswick {
namespace {
// A finished timer leaves the list a frame later and setting its key again makes a new one. The
// hit flash and the shot pose come many times a second in a fight, so their timers stay parked
// in the list once done and are set again in place.
constexpr double kParked = 1e30;

void StopTimer(ManagerTimer& timers, const std::string& key) {
    if (key.empty() || !timers.Find(key)) return;
    EasyTimer& t = timers.Get(key);
    t.pause = true;
    t.stock = 0;
}
}  // namespace

void EnemyStateMachine::Awake() {
    StateMachine::Awake();
    if (engine::GameObject* root = bodyRoot.Get()) {
        mat.Collect(root);
        if (!mat.empty()) Mesh = mat.renderers().front();
    }
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_DIE, this, &EnemyStateMachine::OnPlayerDie);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &EnemyStateMachine::OnGameOver);
}

void EnemyStateMachine::OnDestroy() { SwitchState(nullptr); }

void EnemyStateMachine::Update() {
    StateMachine::Update();
    const float dt = Ez::TimeMod();
    if (currentThinkingTime > 0.0f) currentThinkingTime -= dt;
    if (currentChasingThinkingTime > 0.0f) currentChasingThinkingTime -= dt;
}

void EnemyStateMachine::Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, BodyType,
                             float triggerRange, GameDifficulty mode) {
    // A plain enemy has one body whatever the group asks for.
    Init(spawnPos, id, mobID, weaponType, triggerRange, mode);
}

void EnemyStateMachine::Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, float triggerRange,
                             GameDifficulty mode) {
    deathDelay = kDeathDelay;
    InitStats(spawnPos, id, mobID, weaponType, triggerRange, mode);
}

void EnemyStateMachine::InitStats(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, float triggerRange,
                                  GameDifficulty mode) {
    // A pooled unit may come back while timers of its last life are pending (a group refreshed
    // mid-fight): none of them may touch the new one.
    StopTimer(managerTimer, keyReturnToIdle_);
    StopTimer(managerTimer, keyHit_);
    StopTimer(managerTimer, keyDie_);

    if (!mat.empty()) mat.Tint(kSpawnColor);
    currentThinkingTime = 0.0f;
    currentChasingThinkingTime = 0.0f;
    currentUpperAnim = currentLowerAnim = AnimType::NONE;
    ID = id;
    keyReturnToIdle_ = "EnemyReturnToIdle" + std::to_string(id);
    keyHit_ = "Player" + std::to_string(id) + "Hit";
    keyDie_ = "Enemy" + std::to_string(id) + "Die";
    // Targets of an earlier life are not this one's.
    listTarget.clear();
    target = nullptr;

    isActive = true;
    const float level = static_cast<float>(EnemyScaling::PlayerLevel());
    CurrentHp = BaseHp * level * EnemyScaling::HpFactor(mode);
    MaxHp = CurrentHp;
    TriggerRange = triggerRange;
    if (EnemyTargeter* t = Targeter.Get()) t->Init(this);

    Damage = BaseDamage * level * EnemyScaling::DamageFactor(mode);
    MovementSpeed = BaseSpeed;
    if (engine::NavMeshAgent* agent = Agent.Get()) {
        agent->speed = BaseSpeed;
        agent->SetEnabled(true);
        agent->SetStopped(false);
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition(spawnPos, kSpawnSnap, hit)) agent->Warp(hit.position);
    }

    if (engine::Collider* col = Col.Get()) col->SetEnabled(true);
    if (engine::ParticleSystem* ps = psCrit.Get()) {
        // Hidden by the last death; this life shows its critical hits again.
        ps->gameObject()->SetActive(true);
        ps->Stop(true);
    }
    isDead = false;
    MobID = mobID;

    if (CharacterWeapons* weapons = ManagerWeapon.Get()) weapons->Init(weaponType, *this, kProjectileLayer);
    GoIdle();
}

void EnemyStateMachine::ParkTimer(const std::string& key) { managerTimer.Get(key).timer = kParked; }

void EnemyStateMachine::AddTarget(PlayerStateMachine* player) {
    if (!player) return;
    const bool known = std::any_of(listTarget.begin(), listTarget.end(),
                                   [player](const engine::Handle<PlayerStateMachine>& h) { return h && h->ID == player->ID; });
    if (!known) {
        listTarget.emplace_back(player);
        isActive = true;
    }
    if (!target) target = player;
}

void EnemyStateMachine::TellHit(const CharacterHit& hit) {
    if (EnemyMob* mob = group.Get(); mob && mob->HearsHits()) mob->OnSomeoneHit(hit);
}

void EnemyStateMachine::Hit(float damage, StateMachine* attacker, bool isCrit) {
    // A falling body takes no more hits: one death, one EVENT_ENEMY_DIE.
    if (isDead || !gameObject()->activeInHierarchy()) return;
    mat.Tint(kFlashColor);
    managerTimer.Set(keyHit_, kHitFlashSeconds, [this] {
        ParkTimer(keyHit_);
        if (mat.drawnColor() != kDeadColor) mat.Tint(kHurtColor);
    });
    StateMachine::Hit(damage, attacker, isCrit);
    ShowHit(damage, isCrit);
    DieIfSpent();
}

void EnemyStateMachine::ShowHit(float damage, bool isCrit) {
    if (TextDamage* text = Ez::GetClone(listTextDamage, 0, false)) {
        text->spawnPos = nullptr;
        text->transform().SetPosition(transform().position() + glm::vec3(0.0f, textHeight, 0.0f));
        // A critical hit reads bigger than it is; the health lost is the damage itself.
        text->Init(isCrit ? damage * 1.5f : damage, isCrit);
    }
    if (isCrit)
        if (engine::ParticleSystem* ps = psCrit.Get(); ps && !ps->isPlaying()) ps->Play();
}

bool EnemyStateMachine::DieIfSpent() {
    if (CurrentHp > 0.0f || isDead) return false;
    GoDie();
    return true;
}

void EnemyStateMachine::Shoot() {
    PlayerStateMachine* t = target.Get();
    if (!t) return;
    PlayUpperAnim(AnimType::Shoot, false);
    if (engine::NavMeshAgent* agent = Agent.Get()) agent->updateRotation = true;
    CharacterWeapons* weapons = ManagerWeapon.Get();
    if (!weapons) return;
    // The unit's own countdown paces its shots; the weapon's cooldown, counted in another
    // component's update, may lag it by a frame and must not swallow the shot.
    if (auto* manager = dynamic_cast<ManagerCharacterWeapon*>(weapons))
        if (Weapon* w = manager->currentWeapon.Get()) w->currentTime = std::min(w->currentTime, 0.0f);
    weapons->ShootMain(t->transform().position());
}

void EnemyStateMachine::GoIdle() { SwitchState(std::make_unique<EnemyIdleState>(*this)); }
void EnemyStateMachine::GoChasing() { SwitchState(std::make_unique<EnemyChasingState>(*this)); }
void EnemyStateMachine::GoAttack() { SwitchState(std::make_unique<EnemyAttackState>(*this)); }
void EnemyStateMachine::GoDie() { SwitchState(std::make_unique<EnemyDieState>(*this)); }

void EnemyStateMachine::OnPlayerDie(const EventPayload& payload) {
    if (!isActive) return;
    const PlayerStateMachine* dead = PayloadAs<PlayerStateMachine>(payload);
    if (!dead) return;
    const int id = dead->ID;
    if (PlayerStateMachine* t = target.Get(); t && t->ID == id) target = nullptr;
    auto it = std::find_if(listTarget.begin(), listTarget.end(),
                           [id](const engine::Handle<PlayerStateMachine>& h) { return h && h->ID == id; });
    if (it != listTarget.end()) listTarget.erase(it);
}

void EnemyStateMachine::OnGameOver(const EventPayload& payload) {
    const bool* won = PayloadAs<bool>(payload);
    if (!won || *won) return;
    if (isDead || !gameObject()->activeInHierarchy()) return;
    if (engine::NavMeshAgent* agent = Agent.Get(); agent && agent->isActiveAndEnabled()) {
        agent->ResetPath();
        agent->SetStopped(true);
        // Where it stands now: no glide on the speed it had.
        agent->Warp(transform().position());
    }
}

}  // namespace Brasswick
