#pragma once
// A boss: an enemy with its own states. It spawns, waits for a target, then walks up to it, hits
// it with its weapon and, whenever its cooldown allows, uses its special attack (the Orange boss
// jumps and smashes, the Green one spins, the Blue one rushes along a lane). Ground markers
// announce each special attack; the health bar of the gameplay interface shows what is left.
#include <cstdint>
#include <optional>
#include <string>

#include "boss/boss_health_share.h"
#include "boss/boss_type.h"
#include "enemies/enemy_self_damage.h"
#include "enemies/enemy_state_machine.h"
#include "engine/render/decals.h"

namespace Brasswick {

class BossStateMachine : public EnemyStateMachine {
public:
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_MOVE = "Move";
    static constexpr const char* ANIM_WALK = "Walk";
    static constexpr const char* ANIM_ATTACK = "Attack";
    static constexpr const char* ANIM_SPAWN = "Spawn";
    static constexpr const char* ANIM_SPIN = "Spin";
    static constexpr const char* ANIM_JUMP = "Jump";
    static constexpr const char* ANIM_LANDING = "Landing";
    static constexpr const char* ANIM_START_SKILL = "SkillStart";
    static constexpr const char* ANIM_CHARGE = "Charge";
    static constexpr const char* ANIM_IMPACT = "Impact";
    static constexpr const char* ANIM_DIE = "Die";

    float maxHp = 0.0f;
    float currentSkillTime = 0.0f;  // 0 at start: the first special attack is ready at once
    float specialSkillCooldown = 5.0f;
    float damageRange = 6.0f;  // blast diameter, and the contact trigger's base radius
    engine::Handle<EnemySelfDamage> selfDamage;
    BossType type = BossType::NONE;
    engine::Handle<engine::GroundMarker> chargeZone, limitZone, fillZone;
    float chargingRange = 12.0f;
    float chargingSpeed = 0.3f;  // per frame, on purpose not scaled by the frame time
    float rangeForJump = 8.0f;
    float skillDuration = 0.0f;  // authored, unused
    engine::Handle<engine::ParticleSystem> psBlast;  // dust thrown up by each special attack's blow

    template <class F>
    void Fields(F& f) {
        EnemyStateMachine::Fields(f);
        f("specialSkillCooldown", specialSkillCooldown);
        f("damageRange", damageRange);
        f("selfDamage", selfDamage);
        f("bossType", type);  // "type" names the component in documents
        f("chargeZone", chargeZone);
        f("limitZone", limitZone);
        f("fillZone", fillZone);
        f("chargingRange", chargingRange);
        f("chargingSpeed", chargingSpeed);
        f("rangeForJump", rangeForJump);
        f("skillDuration", skillDuration);
        f("psBlast", psBlast);
    }

    void Update() override;
    void Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, BodyType type, float triggerRange,
              GameDifficulty mode) override;
    void Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, float triggerRange,
              GameDifficulty mode) override;
    void Hit(float damage, StateMachine* attacker, bool isCrit) override;
    void PlayUpperAnim(AnimType type, bool force) override;
    void PlayLowerAnim(AnimType type, bool force) override;

    static const char* AnimName(AnimType type);

    // The type's states, for the shared states to switch to.
    void GoBossIdle();
    void GoBossChasing();
    void GoBossAttack();
    void GoBossSpecial();
    void GoBossDie();

    // Each marker, when present.
    static void ShowMarker(engine::GroundMarker* marker, bool visible);
    void HideMarkers();
    // The blow of a special attack: the contact trigger on until the next physics step has seen
    // it (those inside are hit once), and the dust burst where the boss stands.
    void Blast();

    // Health left, as shown on the health bar.
    BossHealthShare health() const { return BossHealthShare::Of(CurrentHp, maxHp); }

private:
    void EndBlast();

    // Frame the blow was struck in; the trigger goes off in the first later frame, whose physics
    // step has run by the time this unit updates.
    std::optional<uint64_t> blastFrame_;
};

}  // namespace Brasswick
