/*
 * Runs a squad member's life from set-up to death or victory dance. Init wipes what an earlier
 * life left, places the member in the formation, equips weapon, cosmetics and sensors, has
 * AscendPlayer apply the rank, then enters the free-look state. From there Hit switches to the
 * dying state once health is spent, and a won game-over event switches to the dance. Base health
 * and damage come from the squad controller, so Init must store it before any stats are computed.
 */
#include "combat/player_state_machine.h"

#include <memory>
#include <string>

#include "combat/bone_follower.h"
#include "combat/character_ally_targeter.h"
#include "combat/manager_character_cosmetic.h"
#include "combat/mob_controller.h"
#include "combat/payload_as.h"
#include "combat/player_die_state.h"
#include "combat/player_free_look_state.h"
#include "combat/player_targeter.h"
#include "combat/player_win_state.h"
#include "core/manager_asset.h"
#include "core/manager_event.h"
#include "data/data_use_in_game.h"
#include "engine/core/layers.h"
#include "engine/core/prefab.h"
#include "engine/nav/nav_mesh.h"

namespace Brasswick {
namespace {
constexpr float kSpawnSnap = 2.0f;
const char* const kProjectileLayer = "PlayerProjectile";

// Easy takes a tenth off and Hard adds a tenth, so a scale of 2.0 becomes 1.8 or 2.2; every other
// type, NONE included, keeps the scale unchanged.
float Scaled(float scale, BotType type) {
    if (type == BotType::Easy) return scale - scale * 0.1f;
    if (type == BotType::Hard) return scale + scale * 0.1f;
    return scale;
}
// Can be null, which is why the callers fall back to a scale of 1.
const GameData* Data() { return DataUseInGame::gameData().get(); }
}  // namespace

void PlayerStateMachine::Awake() {
    StateMachine::Awake();
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &PlayerStateMachine::OnGameOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_BONUS_OVER, this, &PlayerStateMachine::OnGameOver);
}

// The current state holds a reference to this member, so it is let go while the member still
// exists.
void PlayerStateMachine::OnDestroy() { SwitchState(nullptr); }

bool PlayerStateMachine::isMainPlayer() const { return mobController && mobController->isMainPlayer; }

glm::vec2 PlayerStateMachine::joystickAxes() const {
    return mobController ? mobController->JoystickAxes() : glm::vec2(0.0f);
}

glm::vec3 PlayerStateMachine::anchorPosition() const {
    return mobController ? mobController->transform().position() : transform().position();
}

void PlayerStateMachine::Init(const CharacterInitData& data, BotType type) {
    // A member taken from the pool again still holds the targets of its previous life, so both
    // lists and both current targets are emptied before the sensor is set up.
    listEnemyInRange.clear();
    listPileInRange.clear();
    currentEnemy = nullptr;
    currentPile = nullptr;
    mobController = data.controller;
    isAttacking = false;
    // Hit and OnGameOver ignore a dying member, so a reused one has to be marked alive here.
    dying_ = false;
    botType_ = type;

    ID = data.ID;
    MovementSpeed = data.MovementSpeed;
    if (engine::NavMeshAgent* agent = Agent.Get()) agent->speed = data.MovementSpeed;
    currentUpperAnim = currentLowerAnim = AnimType::NONE;
    // Every set-up starts as a plain member; a caller that wants another binding has to set it
    // after Init.
    bindToSpecialistId = -1;
    PlayerLevel = data.PlayerLevel;
    direction = data.direction;
    distance = data.distance;
    isCenter = data.isCenter;

    const glm::vec3 centre = mobController ? mobController->CenterPosition() : data.spawnPos;
    // The place lies opposite to direction as seen from the centre: centre (10, 0, 10), direction
    // (0, 0, 2) and distance 1.5 give (10, 0, 8.5). The distance test also keeps a centre member's
    // zero direction from being normalised, which would yield NaN.
    destination = distance > 0.0f ? centre - glm::normalize(direction) * distance : centre;

    transform().SetPosition(data.spawnPos);
    if (engine::Collider* col = Col.Get()) col->SetEnabled(true);
    if (engine::NavMeshAgent* agent = Agent.Get()) {
        agent->SetEnabled(true);
        engine::NavMeshHit hit;
        // Warps only when the mesh has a point within kSpawnSnap of the spawn; otherwise the
        // member stays at the raw spawn position set above.
        if (engine::NavMesh::SamplePosition(data.spawnPos, kSpawnSnap, hit)) agent->Warp(hit.position);
    }

    mat.Tint(kSpawnTint);
    if (CharacterWeapons* weapons = ManagerWeapon.Get()) weapons->Init(data.weaponType, *this, kProjectileLayer);
    if (ManagerCharacterCosmetic* cosmetic = ManagerCosmetic.Get())
        cosmetic->Init(HatTransform.Get(), data.cosmeticData, this);
    if (PlayerTargeter* t = Targeter.Get()) t->Init(this, engine::Layers::NameToLayer(kProjectileLayer));
    if (CharacterAllyTargeter* pick = AllyTargeter.Get()) pick->Init(this);

    // Follows the weapon's Init because it hands the rank's damage to that weapon.
    AscendPlayer(data.PlayerLevel, type);
    // Comes last so the state starts on a finished member; leaving an old dying state also drops
    // its pending deactivation.
    SwitchState(std::make_unique<PlayerFreeLookState>(*this));
}

// Applies a rank: replaces the outfit, recomputes health and damage, and sets the body size.
// Health is refilled, so a wounded member comes out at full. With a base health of 100 and a scale
// of 1, level 3 gives 300, or 330 for Hard.
void PlayerStateMachine::AscendPlayer(int level, BotType type) {
    if (engine::GameObject* visual = Visual.Get())
        for (engine::Transform* child : visual->transform().children())
            for (engine::Transform* grandchild : child->children())
                if (grandchild->gameObject()->name().find("sa_") != std::string::npos)
                    engine::Destroy(grandchild->gameObject());
    assets = nullptr;

    const float hp = GetBotHpLevel(type);
    const float dmg = GetBotDamageLevel(type);
    const float baseHp = mobController ? mobController->baseHp : 0.0f;
    const float baseDamage = mobController ? mobController->baseDamage : 0.0f;
    CurrentHp = baseHp * hp * static_cast<float>(level);
    MaxHp = CurrentHp;
    Damage = baseDamage * dmg * static_cast<float>(level);
    if (CharacterWeapons* weapons = ManagerWeapon.Get()) weapons->SetUnitDamage(Damage);

    PlaceVisualScale(level);

    if (level > 1) {
        if (engine::GameObject* outfit = GetCharacterAssets(level)) {
            engine::GameObject* copy = engine::Instantiate(
                outfit, AssetsParent ? &AssetsParent->transform() : nullptr);
            if (copy) {
                copy->SetName("sa_" + std::to_string(level));
                assets = copy;
                BoneFollower::Rebind(*copy, RootMotion.Get());
            }
        }
    }
    // The outfit's body parts wear the squad's material too.
    mat.Collect(Visual.Get());
    // Runs after the new outfit's parts have been collected, so the cosmetic material is applied
    // with them in place.
    if (ManagerCharacterCosmetic* cosmetic = ManagerCosmetic.Get()) cosmetic->ReapplyMaterial();
}

void PlayerStateMachine::PlaceVisualScale(int level) {
    engine::GameObject* visual = Visual.Get();
    if (!visual) return;
    // Stays zero for a level outside 1 to 3, and the body then keeps the size it had.
    float s = 0.0f;
    if (level == 1) s = kRank1Scale;
    if (level == 2) s = kRank2Scale;
    if (level == 3) s = kRank3Scale;
    if (s > 0.0f) visual->transform().SetLocalScale(glm::vec3(s));
}

engine::GameObject* PlayerStateMachine::GetCharacterAssets(int level) { return ManagerAsset::GetStickmanAssets(level); }

float PlayerStateMachine::GetBotHpLevel(BotType type) { return Scaled(Data() ? Data()->hpScale : 1.0f, type); }

float PlayerStateMachine::GetBotDamageLevel(BotType type) { return Scaled(Data() ? Data()->damageScale : 1.0f, type); }

// Recomputes health and damage from the squad's current base values at the member's own rank,
// leaving outfit and size alone. Like a rank change, it refills health to the new maximum.
void PlayerStateMachine::ReInitStats() {
    const float hpScale = Data() ? Data()->hpScale : 1.0f;
    const float damageScale = Data() ? Data()->damageScale : 1.0f;
    const float baseHp = mobController ? mobController->baseHp : 0.0f;
    const float baseDamage = mobController ? mobController->baseDamage : 0.0f;
    CurrentHp = baseHp * hpScale * static_cast<float>(PlayerLevel);
    MaxHp = CurrentHp;
    Damage = baseDamage * damageScale * static_cast<float>(PlayerLevel);
    if (CharacterWeapons* weapons = ManagerWeapon.Get()) weapons->SetUnitDamage(Damage);
}

void PlayerStateMachine::Hit(float damage, StateMachine*, bool) {
    // A member already dying takes no more hits: one death, one EVENT_PLAYER_DIE.
    if (dying_) return;
    CurrentHp -= damage;
    // Exactly zero counts as dead: 30 health minus a hit of 30 switches state. The value is not
    // clamped, so it can end below zero.
    if (CurrentHp <= 0.0f) SwitchState(std::make_unique<PlayerDieState>(*this));
}

void PlayerStateMachine::OnGameOver(const EventPayload& payload) {
    const bool* won = PayloadAs<bool>(payload);
    // A lost level, or a payload that is not a bool, leaves the member in its current state.
    if (!won || !*won) return;
    // The fallen stay down, and pooled members wait in the pool.
    if (dying_ || !gameObject()->activeInHierarchy()) return;
    SwitchState(std::make_unique<PlayerWinState>(*this));
}

}  // namespace Brasswick
