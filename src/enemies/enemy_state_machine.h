#pragma once
// An enemy soldier: stands idle until a squad member comes into its detection sphere or its group
// is alerted, then runs to within weapon range of the nearest member and shoots until that member
// dies or the game is lost. Health and damage grow with the player's level and the difficulty.
#include <string>
#include <vector>

#include "combat/state_machine.h"
#include "combat/text_damage.h"
#include "core/ez.h"
#include "core/manager_timer.h"
#include "core/my_event.h"
#include "engine/render/particle_system.h"

namespace Brasswick {

class EnemyTargeter;
class EnemyMob;
class PlayerStateMachine;

class EnemyStateMachine : public StateMachine {
public:
    static constexpr float kDeathDelay = 1.3f;
    static constexpr float kHitFlashSeconds = 0.1f;
    static constexpr float kShotPoseSeconds = 0.4f;
    static constexpr float kSpawnSnap = 2.0f;
    static constexpr const char* kProjectileLayer = "EnemyProjectile";
    static constexpr engine::Color kSpawnColor{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr engine::Color kFlashColor{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr engine::Color kHurtColor{240.0f / 255.0f, 25.0f / 255.0f, 35.0f / 255.0f, 1.0f};
    static constexpr engine::Color kDeadColor{0.5f, 0.5f, 0.5f, 1.0f};

    float BaseDamage = 1.0f;
    float BaseHp = 10.0f;
    float BaseSpeed = 3.5f;
    engine::Handle<EnemyTargeter> Targeter;
    engine::Handle<engine::ParticleSystem> psCrit;
    float deathDelay = kDeathDelay;
    float TriggerRange = 10.0f;
    int MobID = -1;
    engine::Handle<EnemyMob> group;  // the group that spawned it; hits on it are told there
    std::vector<engine::Handle<PlayerStateMachine>> listTarget;
    bool isActive = false;
    bool isDead = false;
    engine::Handle<PlayerStateMachine> target;
    float thinkingTime = 0.3f;
    float currentThinkingTime = 0.0f;
    float chasingThinkingTime = 0.3f;
    float currentChasingThinkingTime = 0.0f;
    ManagerTimer managerTimer{false, this};
    Pool<TextDamage> listTextDamage;
    // Where the body's tintable parts are looked for (the whole visual root when unset): lets a
    // soldier keep its dark trousers while its jacket turns red.
    engine::Handle<engine::GameObject> bodyRoot;
    float textHeight = 2.8f;  // floating numbers start this high above the feet

    template <class F>
    void Fields(F& f) {
        StateMachine::Fields(f);
        f("BaseDamage", BaseDamage);
        f("BaseHp", BaseHp);
        f("BaseSpeed", BaseSpeed);
        f("Targeter", Targeter);
        f("psCrit", psCrit);
        f("thinkingTime", thinkingTime);
        f("chasingThinkingTime", chasingThinkingTime);
        f("listTextDamage", listTextDamage);
        f("bodyRoot", bodyRoot);
        f("textHeight", textHeight);
    }

    void Update() override;
    void Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, BodyType type, float triggerRange,
              GameDifficulty mode) override;
    void Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, float triggerRange,
              GameDifficulty mode) override;
    void Hit(float damage, StateMachine* attacker, bool isCrit) override;
    void Awake() override;
    virtual void AddTarget(PlayerStateMachine* player);
    void OnDestroy() override;

    void OnPlayerDie(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);

    // Fires the current weapon at the target (the attack state's shot).
    void Shoot();
    // Switches to the state of the same name.
    void GoIdle();
    void GoChasing();
    void GoAttack();
    void GoDie();

    const std::string& returnToIdleKey() const { return keyReturnToIdle_; }
    void ParkReturnToIdle() { ParkTimer(keyReturnToIdle_); }
    const std::string& hitKey() const { return keyHit_; }
    const std::string& dieKey() const { return keyDie_; }

protected:
    void TellHit(const CharacterHit& hit) override;
    void InitStats(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, float triggerRange,
                   GameDifficulty mode);
    // The floating number and the crit sparkle of a hit that counted.
    void ShowHit(float damage, bool isCrit);
    // Keeps a finished timer in the list so that setting it again allocates nothing; called
    // from the timer's own action.
    void ParkTimer(const std::string& key);
    // Ends in the die state once the health has run out; true when it did.
    bool DieIfSpent();

private:
    // Keys are built once per Init, not per shot.
    std::string keyReturnToIdle_, keyHit_, keyDie_;
};

}  // namespace Brasswick
