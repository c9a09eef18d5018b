#pragma once
// The player's squad: an invisible anchor the joystick drives over the navigation mesh, one centre
// member the cameras follow, and further members on rings around the centre. It builds the squad
// from the saved state, adds picked-up allies, bought members and specialists, merges five equal
// plain members into one of the next rank, replaces a dead centre and switches the cameras.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "combat/mob_formation.h"
#include "combat/player_state_machine.h"
#include "combat/squad_anchor.h"
#include "core/ez.h"
#include "core/my_event.h"
#include "data/weapon_type.h"
#include "engine/core/handle_json.h"
#include "engine/render/particle_system.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/floating_joystick.h"

namespace Brasswick {

class MobController : public SquadAnchor {
public:
    static constexpr float kStickDeadZone = 0.01f;
    static constexpr float kAnchorSnapDistance = 10.0f;
    static constexpr int kPlainMember = -1, kAllyMember = -2;

    engine::Handle<engine::FloatingJoystick> joystick;
    Pool<PlayerStateMachine> listPlayer;
    float spaceBetweenCircle = 1.5f;
    float mobMovementSpeed = 6.0f;
    engine::Handle<engine::VirtualCamera> cam;
    engine::Handle<engine::VirtualCamera> camWin;
    engine::Handle<engine::VirtualCamera> camFinalFight;
    bool isMainPlayer = false;
    float baseHp = 100;
    float baseSpeed = 7;
    float baseDamage = 10;
    engine::Handle<engine::ParticleSystem> psAddAlly;
    bool isEndGame = false;
    bool isVictory = false;
    float pathLength = 0;
    std::vector<engine::Handle<PlayerStateMachine>> listCharacter;  // every member but the centre, in order
    MobFormation cursor;
    engine::Handle<PlayerStateMachine> centerCharacter;
    float highestAtkRange = 0;
    int currentIdCount = 0;
    int currentHatId = 0;
    int currentMatId = 0;
    bool isForceMoving = false;
    bool isFreeToMove = false;

    template <class F>
    void Fields(F& f) {
        f("joystick", joystick);
        f("listPlayer", listPlayer);
        f("spaceBetweenCircle", spaceBetweenCircle);
        f("mobMovementSpeed", mobMovementSpeed);
        f("cam", cam);
        f("camWin", camWin);
        f("camFinalFight", camFinalFight);
        f("baseHp", baseHp);
        f("baseSpeed", baseSpeed);
        f("baseDamage", baseDamage);
        f("psAddAlly", psAddAlly);
        f("joystickObject", joystickObject);
    }
    unsigned frameHooks() const override { return kUpdate; }

    std::string joystickObject = "Joystick";  // found by name at Start when not wired

    void Awake() override;
    void Start() override;
    void Update() override;

    // Level loading hands the spawn point.
    void Init(engine::Transform& spawn, bool isFreeToMove) override;
    void Init(glm::vec3 spawnPosition, bool isFreeToMove);

    virtual void OnPlayerDie(const EventPayload& payload);
    virtual void OnAddAlly(glm::vec3 allyPosition, WeaponType type);
    virtual PlayerStateMachine* AddAlly(WeaponType weaponType, int specialistId, int playerLevel);
    virtual void ValidateCharacterList();

    void MobMoveToPosition(glm::vec3 destination);
    PlayerStateMachine* GetPlayer(int ID) const;
    void RemovePlayerFromList(int ID);
    glm::vec3 GetNewPositionInMob(int i);
    void ReInitCircle();
    void MobInitStat();
    void ValidateMainCharacter();
    void CheckCondition();

    void OnEquipSpecialist(const EventPayload& payload);
    void OnUnEquipSpecialist(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);
    void OnUpgradeAlly(const EventPayload& payload);
    void OnUpgradeStats(const EventPayload& payload);
    void OnChooseRaidSkill(const EventPayload& payload);
    void OnPlayerReachedFZ(const EventPayload& payload);

    // The joystick's axes (zero without one).
    glm::vec2 JoystickAxes() const;
    // Where the anchor heads this frame for stick `axes`, or nothing inside the dead zone.
    static bool StepTarget(glm::vec3 anchor, glm::vec2 axes, float dt, float speed, glm::vec3& out);

    PlayerStateMachine* center() const { return centerCharacter.Get(); }
    glm::vec3 CenterPosition() const;

private:
    PlayerStateMachine* TakeMember();
    PlayerStateMachine* SetUpMember(int id, glm::vec3 slot, glm::vec3 spawn, WeaponType weapon, int rank);
    CharacterInitData MakeInitData(int id, glm::vec3 slot, glm::vec3 spawn, WeaponType weapon, int rank);
    void Retire(PlayerStateMachine* member);
    void PlayAddAllyBurst();
    void FollowWith(engine::VirtualCamera* camera, engine::GameObject* target);
    bool MergeOnce();
};

}  // namespace Brasswick
