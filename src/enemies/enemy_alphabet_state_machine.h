#pragma once
// An enemy wearing one of the alphabet bodies. The body is loaded at each Init and brings its own
// animator and animation names; a body that cannot be loaded leaves the plain soldier body.
#include "enemies/enemy_alphabet_body.h"
#include "enemies/enemy_state_machine.h"

namespace Brasswick {

class EnemyAlphabetStateMachine : public EnemyStateMachine {
public:
    static constexpr const char* ANIM_IDLE = "Idle";
    static constexpr const char* ANIM_RUN = "Jump";
    static constexpr const char* ANIM_ATTACK = "Attack_Slam";
    static constexpr const char* ANIM_DIE = "Dead";

    engine::Handle<EnemyAlphaBetBody> currentBody;
    BodyType currentBodyType = BodyType::NONE;
    // The template's soldier body: hidden under a letter, shown when the letter is missing.
    engine::Handle<engine::GameObject> plainBody;

    template <class F>
    void Fields(F& f) {
        EnemyStateMachine::Fields(f);
        f("plainBody", plainBody);
    }

    void Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, BodyType type, float triggerRange,
              GameDifficulty mode) override;
    void Hit(float damage, StateMachine* attacker, bool isCrit) override;
    void PlayUpperAnim(AnimType type, bool force) override;
    void PlayLowerAnim(AnimType type, bool force) override;
    void Awake() override;

    // Replaces the body; false (the plain body shown) when the type names no loadable body.
    bool LoadBody(BodyType type);

private:
    // The letters, the cat and the toilet play their own one-layer animations.
    bool usesOwnAnimations() const { return currentBody && currentBodyType != BodyType::SPEAKER; }
    void ShowPlainBody();

    engine::Handle<engine::Animator> plainAnimator_;
};

}  // namespace Brasswick
