#pragma once
// The base of every fighting unit (squad member, enemy, boss): its combat numbers, references to
// its parts, one current State ticked every frame, and the two-layer animation protocol (layer 0
// upper body for weapon poses, layer 1 lower body for locomotion).
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "combat/anim_type.h"
#include "combat/body_look.h"
#include "combat/body_type.h"
#include "combat/character_init_data.h"
#include "combat/character_weapons.h"
#include "combat/state.h"
#include "core/game_difficulty.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"

namespace Brasswick {

class ManagerCharacterCosmetic;
struct CharacterHit;

class StateMachine : public engine::Component {
public:
    static constexpr float kCrossFadeSeconds = 0.2f;

    std::string stateName;
    engine::Handle<engine::Collider> Col;
    engine::Handle<engine::NavMeshAgent> Agent;
    engine::Handle<engine::Animator> Animator;
    float RotationDamping = 10.0f;
    engine::Handle<CharacterWeapons> ManagerWeapon;
    engine::Handle<engine::MeshRenderer> Mesh;  // the main body renderer (inspection)
    engine::Handle<engine::GameObject> Visual;
    engine::Handle<ManagerCharacterCosmetic> ManagerCosmetic;
    engine::Handle<engine::GameObject> HatTransform;
    engine::Handle<engine::GameObject> RootMotion;
    engine::Handle<engine::GameObject> AssetsParent;
    BodyLook mat;  // the body's own material instances
    int ID = 0;
    float CurrentHp = 0;
    float MaxHp = 0;
    float Damage = 0;
    float AttackRange = 0;
    float MovementSpeed = 0;
    float AttackSpeed = 1;
    AnimType currentUpperAnim = AnimType::NONE;
    AnimType currentLowerAnim = AnimType::NONE;

    template <class F>
    void Fields(F& f) {
        f("Col", Col);
        f("Agent", Agent);
        f("Animator", Animator);
        f("RotationDamping", RotationDamping);
        f("ManagerWeapon", ManagerWeapon);
        f("Mesh", Mesh);
        f("Visual", Visual);
        f("ManagerCosmetic", ManagerCosmetic);
        f("HatTransform", HatTransform);
        f("RootMotion", RootMotion);
        f("AssetsParent", AssetsParent);
        f("ID", ID);
        f("AttackRange", AttackRange);
        f("MovementSpeed", MovementSpeed);
        f("AttackSpeed", AttackSpeed);
    }
    unsigned frameHooks() const override { return kUpdate; }
    ~StateMachine() override;

    void Awake() override;
    // Kinds that override these call them: they keep the shown-units list (shown_units.h).
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    virtual void Init(const CharacterInitData&) {}
    virtual void Init(glm::vec3 /*spawnPos*/, int /*id*/, int /*mobID*/, WeaponType, BodyType, float /*triggerRange*/,
                      GameDifficulty) {}
    virtual void Init(glm::vec3 /*spawnPos*/, int /*id*/, int /*mobID*/, WeaponType, float /*triggerRange*/,
                      GameDifficulty) {}
    // Lowers health and reports the hit (ReportHit); the kinds decide about death.
    virtual void Hit(float damage, StateMachine* attacker, bool isCrit);
    // Tells whoever answers a hit on this unit (an enemy's group, see TellHit) and CombatWatch::hit.
    // Direct rather than over the bus: a hit has one receiver and comes with every shot that lands.
    void ReportHit(StateMachine* attacker);
    virtual void PlayUpperAnim(AnimType type, bool force);
    virtual void PlayLowerAnim(AnimType type, bool force);

    // Exit of the old state, then Enter of the new one. A state that switches from its own Tick
    // must return at once: it is destroyed only after its Tick is over.
    void SwitchState(std::unique_ptr<State> newState);
    State* currentState() const { return currentState_.get(); }

    WeaponType weaponType() const;

protected:
    // The party told of a hit on this unit; a plain unit has nobody.
    virtual void TellHit(const CharacterHit&) {}

private:
    std::unique_ptr<State> currentState_;
    // States left during a Tick stay alive until that Tick returns.
    std::unique_ptr<State> retired_;
    bool ticking_ = false;
};

}  // namespace Brasswick
