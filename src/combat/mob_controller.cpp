/*
 * Runs the player's squad: one centre member, held apart, and listCharacter with the others placed
 * around it. Init rebuilds both from the saved data; afterwards bus events add, remove, merge or
 * refresh members, and a dead centre is replaced from the list. The slots come from a shared
 * cursor that has to stand after the last member, so code that removes or reorders members lays
 * the ring out again with ReInitCircle. Update moves only this object, the squad's anchor, by the
 * joystick.
 */
#include "combat/mob_controller.h"

#include <algorithm>

#include "combat/payload_as.h"
#include "combat/skill_slot_data.h"
#include "combat/saved_squad.h"
#include "combat/upgrade_stats_type.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "data/data_use_in_game.h"
#include "data/equipment_data.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh.h"

namespace Brasswick {
namespace {
void SetCameraActive(engine::VirtualCamera* camera, bool active) {
    if (camera) camera->gameObject()->SetActive(active);
}
}  // namespace

void MobController::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_DIE, this, &MobController::OnPlayerDie);
    ManagerEvent::RegEvent(EventCMD::EVENT_EQUIP_SPECIALIST, this, &MobController::OnEquipSpecialist);
    ManagerEvent::RegEvent(EventCMD::EVENT_UNEQUIP_SPECIALIST, this, &MobController::OnUnEquipSpecialist);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, this, &MobController::OnGameOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_BONUS_OVER, this, &MobController::OnGameOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_ADD_SQUAD_MEMBER, this, &MobController::OnUpgradeAlly);
    // Remembered for members set up later: MakeInitData copies both ids into their cosmetics.
    ManagerEvent::RegEvent(EventCMD::CHANGE_HAT, this, [this](const EventPayload& p) {
        if (const int* id = PayloadAs<int>(p)) currentHatId = *id;
    });
    ManagerEvent::RegEvent(EventCMD::CHANGE_MATERIAL, this, [this](const EventPayload& p) {
        if (const int* id = PayloadAs<int>(p)) currentMatId = *id;
    });
    ManagerEvent::RegEvent(EventCMD::EVENT_UPGRADE_STAT, this, &MobController::OnUpgradeStats);
    ManagerEvent::RegEvent(EventCMD::EVENT_RAID_CHOOSE_SKILL, this, &MobController::OnChooseRaidSkill);
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_ENTER_FZ, this, &MobController::OnPlayerReachedFZ);
    SetCameraActive(camWin.Get(), false);
}

// A joystick that is already assigned wins; the lookup by object name is the fallback.
void MobController::Start() {
    if (joystick || joystickObject.empty()) return;
    if (engine::GameObject* g = engine::FindObject(joystickObject)) joystick = g->GetComponent<engine::FloatingJoystick>();
}

// Falls back to the anchor's own position while there is no centre, which is what Init relies on
// when it builds the centre itself.
glm::vec3 MobController::CenterPosition() const {
    const PlayerStateMachine* c = center();
    return c ? c->transform().position() : transform().position();
}

void MobController::Init(engine::Transform& spawn, bool freeToMove) {
    SquadAnchor::Init(spawn, freeToMove);
    Init(spawn.position(), freeToMove);
}

// The order matters. The old squad and cursor are cleared first, the saved cosmetics are read
// before any member is set up, and the anchor is moved before MakeInitData asks for
// CenterPosition. The centre has to exist before the allies, as their slots are measured from it.
void MobController::Init(glm::vec3 spawnPosition, bool freeToMove) {
    Ez::Refresh(listPlayer);
    listCharacter.clear();
    centerCharacter = nullptr;
    currentIdCount = 0;
    cursor.Reset();
    isVictory = isEndGame = isForceMoving = false;
    isFreeToMove = freeToMove;
    isMainPlayer = true;

    DataUseInGame::LoadData();
    GameData& data = *DataUseInGame::gameData();
    currentHatId = data.selectedHeadID;
    currentMatId = data.selectedBodyID;

    transform().SetPosition(spawnPosition);

    // The first saved entry is the centre, so the loop over the others starts at 1. An empty list
    // still gives a centre of rank 1.
    const int centreRank = data.listCharacterData.empty() ? 1 : data.listCharacterData.front().playerLevel;
    PlayerStateMachine* c = TakeMember();
    if (!c) {
        Ez::LogError("MobController: no member template in listPlayer; the squad is empty");
        return;
    }
    CharacterInitData init = MakeInitData(0, spawnPosition, spawnPosition, WeaponType::Pistol, centreRank);
    init.direction = glm::vec3(0.0f);
    init.distance = 0.0f;
    init.isCenter = true;
    c->Init(init, BotType::NONE);
    centerCharacter = c;
    FollowWith(cam.Get(), c->gameObject());
    highestAtkRange = c->AttackRange;

    // Each saved entry comes back at its saved rank: the saved list already holds the merged ranks.
    for (size_t i = 1; i < data.listCharacterData.size(); ++i)
        AddAlly(WeaponType::Pistol, kPlainMember, data.listCharacterData[i].playerLevel);

    // Slots that are locked or hold weapon id -1 add nobody. The slot's id becomes the member's
    // binding, by which OnUnEquipSpecialist finds it again, and a saved equipment level below 1
    // counts as rank 1.
    for (const CurrentEquipmentData& slot : data.currentEquipment)
        if (!slot.isLocked && slot.CurrentEquipment.id != -1)
            AddAlly(slot.CurrentEquipment.weaponType, slot.id, std::max(1, slot.CurrentEquipment.equipmentLevel));
}

PlayerStateMachine* MobController::TakeMember() {
    // The pool hands out members at the top level, where local and world positions coincide.
    return Ez::GetClone(listPlayer, 0, false);
}

// Direction points from the slot to the centre, with its full length. With the centre at (0,0,0)
// and a slot at (2,0,0), direction is (-2,0,0) and distance is 2.
CharacterInitData MobController::MakeInitData(int id, glm::vec3 slot, glm::vec3 spawn, WeaponType weapon,
                                              int rank) {
    CharacterInitData d;
    d.ID = id;
    const glm::vec3 c = CenterPosition();
    d.direction = c - slot;
    d.distance = glm::length(slot - c);
    d.isCenter = false;
    d.MovementSpeed = baseSpeed;
    d.spawnPos = spawn;
    d.controller = this;
    d.weaponType = weapon;
    d.cosmeticData = {currentMatId, currentHatId};
    d.PlayerLevel = rank;
    return d;
}

// The slot fixes the member's direction and distance in the ring, while spawn is where it appears;
// the two differ only for allies picked up on the way.
PlayerStateMachine* MobController::SetUpMember(int id, glm::vec3 slot, glm::vec3 spawn, WeaponType weapon, int rank) {
    PlayerStateMachine* m = TakeMember();
    if (!m) {
        Ez::LogError("MobController: no member template in listPlayer; member not added");
        return nullptr;
    }
    m->Init(MakeInitData(id, slot, spawn, weapon, rank), BotType::NONE);
    return m;
}

// The current list size is the index of the new slot, so the position is taken before the member
// is appended. The merge check at the end can retire the member just added, for instance as the
// fifth of its rank, so the returned pointer need not be in listCharacter any more.
PlayerStateMachine* MobController::AddAlly(WeaponType weaponType, int specialistId, int playerLevel) {
    currentIdCount += 1;
    const glm::vec3 p = GetNewPositionInMob(static_cast<int>(listCharacter.size()));
    PlayerStateMachine* m = SetUpMember(currentIdCount, p, p, weaponType, playerLevel);
    if (!m) return nullptr;
    if (specialistId != kPlainMember) m->bindToSpecialistId = specialistId;
    listCharacter.emplace_back(m);
    ValidateCharacterList();
    return m;
}

// The ally appears where it was standing but is given a slot in the ring. Bound as kAllyMember, it
// is not counted by the merges, so only the ring is laid out again and no merge check runs.
void MobController::OnAddAlly(glm::vec3 allyPosition, WeaponType type) {
    if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlaySound(sounds->allyCollect, false);
    currentIdCount += 1;
    const glm::vec3 p = GetNewPositionInMob(static_cast<int>(listCharacter.size()));
    PlayerStateMachine* m = SetUpMember(currentIdCount, p, allyPosition, type, 1);
    if (!m) return;
    m->bindToSpecialistId = kAllyMember;
    listCharacter.emplace_back(m);
    ReInitCircle();
}

// Advances the cursor even when there is no centre, in which case the origin is returned.
glm::vec3 MobController::GetNewPositionInMob(int i) {
    const glm::vec3 offset = cursor.NextOffset(i, spaceBetweenCircle);
    if (!center()) return glm::vec3(0.0f);
    return center()->transform().localPosition() + offset;
}

// Deals out the slots again from the start, in list order, and leaves the cursor after the last
// one.
void MobController::ReInitCircle() {
    cursor.Reset();
    const glm::vec3 c = CenterPosition();
    for (size_t i = 0; i < listCharacter.size(); ++i) {
        PlayerStateMachine* m = listCharacter[i].Get();
        // Taken before the null check, so a dead handle still uses up its slot and the indices
        // passed to the cursor stay consecutive.
        const glm::vec3 p = GetNewPositionInMob(static_cast<int>(i));
        if (!m) continue;
        m->direction = c - p;
        m->distance = glm::length(p - c);
        // This works out to the slot itself: with c at (0,0,0) and p at (3,0,0), direction is
        // (-3,0,0), distance 3 and destination (3,0,0). A slot on the centre is handled apart
        // because a zero vector cannot be normalized.
        m->destination = m->distance > 0.0f ? c - glm::normalize(m->direction) * m->distance : c;
    }
}

PlayerStateMachine* MobController::GetPlayer(int ID) const {
    for (const auto& h : listCharacter)
        if (PlayerStateMachine* m = h.Get(); m && m->ID == ID) return m;
    return nullptr;
}

// Takes out at most one entry and neither hides the member nor closes the ring; the caller runs
// ReInitCircle. The centre is not in this list, so its ID finds nothing here.
void MobController::RemovePlayerFromList(int ID) {
    for (size_t i = listCharacter.size(); i-- > 0;) {
        PlayerStateMachine* m = listCharacter[i].Get();
        if (m && m->ID == ID) {
            listCharacter.erase(listCharacter.begin() + static_cast<long>(i));
            return;
        }
    }
}

// Only hides the member. Callers erase its list entry themselves, after this call, since they read
// the handle from that entry.
void MobController::Retire(PlayerStateMachine* member) {
    if (member) member->gameObject()->SetActive(false);
}

// Four plain members of the centre's rank are used up to raise it by one. It repeats because the
// new rank may match another four: a rank 1 centre with four members of rank 1 and four of rank 2
// ends at rank 3, where merging stops. Specialists and collected allies are never used up.
void MobController::ValidateMainCharacter() {
    constexpr int kMergeIntoCentre = 4;
    for (;;) {
        PlayerStateMachine* c = center();
        if (!c || c->PlayerLevel > 2) return;
        std::vector<size_t> picked;
        for (size_t i = 0; i < listCharacter.size() && picked.size() < kMergeIntoCentre; ++i) {
            const PlayerStateMachine* m = listCharacter[i].Get();
            if (m && m->PlayerLevel == c->PlayerLevel && m->bindToSpecialistId == kPlainMember) picked.push_back(i);
        }
        if (picked.size() < kMergeIntoCentre) return;
        // Erases from the highest index down, so the smaller indices still to come stay valid.
        for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
            Retire(listCharacter[*it].Get());
            listCharacter.erase(listCharacter.begin() + static_cast<long>(*it));
        }
        c->PlayerLevel += 1;
        c->AscendPlayer(c->PlayerLevel, BotType::NONE);
        // ReInitCircle leaves the cursor after the last member, where the next AddAlly expects it;
        // resetting it here would put the next member on the centre's own spot.
        ReInitCircle();
    }
}

// Folds the first group of five plain members of equal rank, 1 or 2, into one member a rank
// higher. Returns after a single merge because the list has changed under the indices;
// ValidateCharacterList calls again until nothing merges.
bool MobController::MergeOnce() {
    constexpr size_t kMerge = 5;
    for (size_t j = 0; j + 1 < listCharacter.size(); ++j) {
        const PlayerStateMachine* first = listCharacter[j].Get();
        if (!first || first->PlayerLevel > 2 || first->bindToSpecialistId != kPlainMember) continue;
        std::vector<size_t> picked{j};
        for (size_t k = j + 1; k < listCharacter.size() && picked.size() < kMerge; ++k) {
            const PlayerStateMachine* m = listCharacter[k].Get();
            if (m && m->PlayerLevel == first->PlayerLevel && m->bindToSpecialistId == kPlainMember) picked.push_back(k);
        }
        if (picked.size() < kMerge) continue;
        // Copied out while the member is still in the squad, because it is retired just below and
        // the merged member takes over its ID, place and ring values.
        const int id = first->ID;
        const int rank = first->PlayerLevel;
        const glm::vec3 dir = first->direction;
        const float dist = first->distance;
        const glm::vec3 spawn = first->transform().position();
        for (auto it = picked.rbegin(); it != picked.rend(); ++it) {
            Retire(listCharacter[*it].Get());
            listCharacter.erase(listCharacter.begin() + static_cast<long>(*it));
        }
        PlayerStateMachine* merged = TakeMember();
        if (!merged) return false;
        CharacterInitData d = MakeInitData(id, spawn, spawn, WeaponType::Pistol, rank + 1);
        d.direction = dir;
        d.distance = dist;
        merged->Init(d, BotType::NONE);
        // j is the smallest picked index, so the erasures did not shift it and the merged member
        // stands in the first one's place in the order.
        listCharacter.insert(listCharacter.begin() + static_cast<long>(j), engine::Handle<PlayerStateMachine>(merged));
        ReInitCircle();
        return true;
    }
    return false;
}

// The centre gets first pick, needing four where a member merge needs five. The second pass is for
// ranks the merges just produced: with a rank 2 centre and three rank 2 members, a fifth rank 1
// member makes a fourth of rank 2, and the centre uses those four to reach rank 3.
void MobController::ValidateCharacterList() {
    ValidateMainCharacter();
    while (MergeOnce()) {
    }
    ValidateMainCharacter();
}

// Merges the saved list only; the live squad has already merged inside AddAlly. Without a fold the
// ring is left alone.
void MobController::CheckCondition() {
    if (!DataUseInGame::gameData()) return;
    const int folds = FoldSavedSquad(DataUseInGame::gameData()->listCharacterData);
    for (int i = 0; i < folds; ++i) ReInitCircle();
}

void MobController::PlayAddAllyBurst() {
    engine::ParticleSystem* ps = psAddAlly.Get();
    if (!ps) return;
    ps->transform().SetPosition(transform().position());
    ps->gameObject()->SetActive(true);
    ps->Restart();
}

// Adds the member to the live squad and to the saved list, from which Init rebuilds the squad.
// Allies from OnAddAlly and OnChooseRaidSkill are not written there.
void MobController::OnUpgradeAlly(const EventPayload&) {
    PlayAddAllyBurst();
    AddAlly(WeaponType::Pistol, kPlainMember, 1);
    if (!DataUseInGame::gameData()) return;
    DataUseInGame::gameData()->listCharacterData.push_back(CharacterData{1});
    CheckCondition();
}

void MobController::OnEquipSpecialist(const EventPayload& payload) {
    const CurrentEquipmentData* slot = PayloadAs<CurrentEquipmentData>(payload);
    if (!slot || slot->CurrentEquipment.id == -1) {
        Ez::LogError("MobController: equip asked without a slot holding a weapon; nothing added");
        return;
    }
    AddAlly(slot->CurrentEquipment.weaponType, slot->id, std::max(1, slot->CurrentEquipment.equipmentLevel));
}

// Removes one member bound to the slot, searching from the newest. The binding is compared rather
// than the member's ID, which is a running number unrelated to slots.
void MobController::OnUnEquipSpecialist(const EventPayload& payload) {
    const int* slotId = PayloadAs<int>(payload);
    if (slotId) {
        for (size_t i = listCharacter.size(); i-- > 0;) {
            PlayerStateMachine* m = listCharacter[i].Get();
            if (m && m->bindToSpecialistId == *slotId) {
                Retire(m);
                listCharacter.erase(listCharacter.begin() + static_cast<long>(i));
                break;
            }
        }
    }
    ReInitCircle();
}

void MobController::OnChooseRaidSkill(const EventPayload& payload) {
    const SkillSlotData* skill = PayloadAs<SkillSlotData>(payload);
    if (skill && skill->skillType == SkillType::ADD_ALLY) AddAlly(skill->weaponType, kAllyMember, 1);
}

void MobController::OnUpgradeStats(const EventPayload&) {
    PlayAddAllyBurst();
    MobInitStat();
}

void MobController::MobInitStat() {
    if (PlayerStateMachine* c = center()) c->ReInitStats();
    for (auto& h : listCharacter)
        if (PlayerStateMachine* m = h.Get()) m->ReInitStats();
}

// Ignores deaths from other squads. Another member's death just closes the ring; the centre's
// death promotes a random survivor, or ends the game as lost when none is left.
void MobController::OnPlayerDie(const EventPayload& payload) {
    const PlayerStateMachine* dead = PayloadAs<PlayerStateMachine>(payload);
    if (!dead || dead->mobController != this) return;
    if (dead == center()) {
        // Members that are already dying cannot take over.
        std::erase_if(listCharacter, [](const engine::Handle<PlayerStateMachine>& h) { return !h || h->isDying(); });
        if (listCharacter.empty()) {
            ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
            return;
        }
        const int k = engine::Random::Range(0, static_cast<int>(listCharacter.size()));
        PlayerStateMachine* next = listCharacter[static_cast<size_t>(k)].Get();
        // The anchor moves to the successor first, so the destination set from it below is the
        // spot where the successor already stands.
        transform().SetPosition(next->transform().position());
        next->direction = glm::vec3(0.0f);
        next->distance = 0.0f;
        next->destination = transform().position();
        next->isCenter = true;
        listCharacter.erase(listCharacter.begin() + k);
        // Has to be set before ReInitCircle at the end, which lays the ring around the centre. The
        // successor has left the list by then, so it gets no slot of its own.
        centerCharacter = next;
        FollowWith(cam.Get(), next->gameObject());
    } else {
        RemovePlayerFromList(dead->ID);
    }
    ReInitCircle();
}

void MobController::FollowWith(engine::VirtualCamera* camera, engine::GameObject* target) {
    if (!camera) return;
    camera->follow = target;
    camera->lookAt = target;
}

// In free-moving levels the normal camera stays on. Otherwise the final camera follows the anchor,
// not the centre member, so a change of centre does not retarget it.
void MobController::OnPlayerReachedFZ(const EventPayload&) {
    if (isFreeToMove) return;
    SetCameraActive(cam.Get(), false);
    SetCameraActive(camFinalFight.Get(), true);
    FollowWith(camFinalFight.Get(), gameObject());
}

// Puts the anchor at the destination at once, before the event goes out. Unless the squad moves
// freely, isForceMoving then keeps Update from steering it until the flag is cleared, as Init
// does.
void MobController::MobMoveToPosition(glm::vec3 destination) {
    if (!isFreeToMove) isForceMoving = true;
    transform().SetPosition(destination);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_PLAYER_REACHED_FZ);
    if (engine::FloatingJoystick* j = joystick.Get()) j->ResetInput();
    isEndGame = true;
}

// Serves both game over and bonus over. Only a payload of true, a win, switches cameras and stops
// steering; a loss or a payload of another type changes nothing.
void MobController::OnGameOver(const EventPayload& payload) {
    const bool* won = PayloadAs<bool>(payload);
    if (!won || !*won) return;
    isVictory = true;
    SetCameraActive(cam.Get(), false);
    SetCameraActive(camFinalFight.Get(), false);
    SetCameraActive(camWin.Get(), true);
    if (PlayerStateMachine* c = center()) FollowWith(camWin.Get(), c->gameObject());
}

glm::vec2 MobController::JoystickAxes() const {
    const engine::FloatingJoystick* j = joystick.Get();
    return j ? glm::vec2(j->horizontal(), j->vertical()) : glm::vec2(0.0f);
}

// Writes out only when it returns true. With axes (0, 0.5) beyond the dead zone, dt 0.02 and speed
// 5, the anchor steps 0.1 along z, the same as at full deflection. The early return also keeps a
// resting stick away from normalize.
bool MobController::StepTarget(glm::vec3 anchor, glm::vec2 axes, float dt, float speed, glm::vec3& out) {
    const glm::vec3 v(axes.x, 0.0f, axes.y);
    if (glm::length(v) <= kStickDeadZone) return false;
    // The deflection sets only the direction: any push past the dead zone walks at full speed.
    out = anchor + glm::normalize(v) * dt * speed;
    return true;
}

// The step is snapped to the navigation mesh. If no mesh point lies within kAnchorSnapDistance,
// the anchor stays put for this frame, which keeps steering from taking it off the walkable
// ground.
void MobController::Update() {
    if (!center() || isVictory || isForceMoving) return;
    glm::vec3 candidate;
    if (!StepTarget(transform().position(), JoystickAxes(), Ez::TimeMod(), mobMovementSpeed, candidate)) return;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(candidate, kAnchorSnapDistance, hit)) transform().SetPosition(hit.position);
}

}  // namespace Brasswick
