/*
 * Swaps the soldier body of a pooled enemy for a prefab body at each Init and keeps the animator
 * and death delay in step with the body shown. LoadBody removes the old body, then either installs
 * the new one or falls back through ShowPlainBody, which also sets currentBodyType to NONE. The
 * animation overrides go by that type and currentBody to choose between the body's own animations
 * and the base class's handling.
 */
#include "enemies/enemy_alphabet_state_machine.h"

#include <string>
#include <vector>

#include "combat/character_hit.h"
#include "enemies/alphabet_names.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"

namespace Brasswick {

void EnemyAlphabetStateMachine::Awake() {
    EnemyStateMachine::Awake();
    // Kept because LoadBody overwrites Animator, and ShowPlainBody needs the soldier's own one
    // back.
    plainAnimator_ = Animator;
}

void EnemyAlphabetStateMachine::Init(glm::vec3 spawnPos, int id, int mobID, WeaponType weaponType, BodyType type,
                                     float triggerRange, GameDifficulty mode) {
    currentBodyType = type;
    // Loaded before InitStats, which ends by entering the idle state, so the new Animator is in
    // place by then. InitStats also clears currentUpperAnim, so the new body's first animation is
    // not dropped as a repeat.
    const bool loaded = LoadBody(type);
    deathDelay = kDeathDelay;
    InitStats(spawnPos, id, mobID, weaponType, triggerRange, mode);
    if (loaded) deathDelay = AlphabetNames::DeathDelay(currentBodyType);
}

void EnemyAlphabetStateMachine::ShowPlainBody() {
    if (engine::GameObject* plain = plainBody.Get()) plain->SetActive(true);
    Animator = plainAnimator_;
    currentBody = nullptr;
    // Plays as the plain soldier it now looks like.
    currentBodyType = BodyType::NONE;
}

bool EnemyAlphabetStateMachine::LoadBody(BodyType type) {
    std::vector<EnemyAlphaBetBody*> found;
    gameObject()->GetComponentsInChildren<EnemyAlphaBetBody>(found, true);
    std::vector<engine::Handle<EnemyAlphaBetBody>> old(found.begin(), found.end());
    old.push_back(currentBody);  // may sit elsewhere, or be among those found: handles tell
    for (auto& h : old) {
        EnemyAlphaBetBody* b = h.Get();
        if (!b) continue;
        // Out of the hierarchy now, so the new body is the only one found below us.
        b->gameObject()->transform().SetParent(nullptr, false);
        engine::Destroy(b->gameObject());
    }
    currentBody = nullptr;

    const std::string_view name = AlphabetNames::BodyName(type);
    if (name.empty()) {
        Ez::LogError("EnemyAlphabetStateMachine: body type " + std::to_string(static_cast<int>(type)) +
                     " names no body; " + gameObject()->name() + " keeps the plain body");
        ShowPlainBody();
        return false;
    }
    const std::string path = std::string(AlphabetNames::kBodyFolder) + std::string(name) + AlphabetNames::kBodySuffix;
    engine::GameObject* tmpl = engine::Resources::LoadPrefab(path);
    EnemyAlphaBetBody* source = tmpl ? tmpl->GetComponent<EnemyAlphaBetBody>() : nullptr;
    if (!source) {
        Ez::LogError("EnemyAlphabetStateMachine: no alphabet body " + path + "; " + gameObject()->name() +
                     " keeps the plain body");
        ShowPlainBody();
        return false;
    }
    engine::GameObject* visual = Visual.Get();
    engine::GameObject* copy = engine::Instantiate(tmpl, visual ? &visual->transform() : &transform());
    EnemyAlphaBetBody* body = copy ? copy->GetComponent<EnemyAlphaBetBody>() : nullptr;
    if (!body || !body->animator) {
        Ez::LogError("EnemyAlphabetStateMachine: " + path + " has no animator; " + gameObject()->name() +
                     " keeps the plain body");
        if (copy) engine::Destroy(copy);
        ShowPlainBody();
        return false;
    }
    // Hidden only once the new body has passed its checks; the failure paths above show it
    // instead. currentBodyType is not set here on success, as Init has already stored it.
    if (engine::GameObject* plain = plainBody.Get()) plain->SetActive(false);
    currentBody = body;
    Animator = body->animator;
    return true;
}

// Replaces the base Hit without its tint flash and flash timer. The hit is reported before
// DieIfSpent can switch to the die state. Health may drop below zero: 30 left minus 50 gives -20,
// which counts as spent.
void EnemyAlphabetStateMachine::Hit(float damage, StateMachine* attacker, bool isCrit) {
    if (isDead || !gameObject()->activeInHierarchy()) return;
    CurrentHp -= damage;
    ReportHit(attacker);
    if (isCrit)
        if (engine::ParticleSystem* ps = psCrit.Get()) ps->gameObject()->SetActive(true);
    ShowHit(damage, isCrit);
    DieIfSpent();
}

void EnemyAlphabetStateMachine::PlayUpperAnim(AnimType type, bool force) {
    if (!usesOwnAnimations()) {
        EnemyStateMachine::PlayUpperAnim(type, force);
        return;
    }
    // A repeat is dropped unless forced, so a second Shoot plays only if another type, such as
    // Idle, came between.
    if (type == currentUpperAnim && !force) return;
    currentUpperAnim = type;
    if (engine::Animator* a = Animator.Get())
        a->CrossFadeInFixedTime(AlphabetNames::AnimName(currentBodyType, type), kCrossFadeSeconds, 0);
}

void EnemyAlphabetStateMachine::PlayLowerAnim(AnimType type, bool force) {
    // A body with its own animations has one layer, driven by PlayUpperAnim, so lower-body
    // requests are dropped for it.
    if (!usesOwnAnimations()) EnemyStateMachine::PlayLowerAnim(type, force);
}

}  // namespace Brasswick
