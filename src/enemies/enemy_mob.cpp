/*
 * Spawns one group of enemies from two pools and turns it on the squad together. Init fills
 * listEnemyObject in spawn order, and HasMember and Alert read it. An alert starts when a member
 * finds a player or when a squad member hits one of the group; the second kind counts once per
 * Init through isTrigger. Hits come over the event bus or straight from the member.
 */
#include "enemies/enemy_mob.h"

#include <string>

#include "combat/character_hit.h"
#include "combat/payload_as.h"
#include "combat/player_found_data.h"
#include "combat/player_state_machine.h"
#include "core/manager_event.h"
#include "enemies/enemy_alphabet_state_machine.h"
#include "enemies/enemy_state_machine.h"

namespace Brasswick {

void EnemyMob::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_SOMEONE_HIT, this, &EnemyMob::OnSomeoneHitEvent);
    ManagerEvent::RegEvent(EventCMD::EVENT_FOUND_PLAYER, this, &EnemyMob::OnFoundPlayer);
    // HearsHits compares this later: a different count means the bus was cleared and the
    // registrations above are gone.
    busClearsAtAwake_ = ManagerEvent::ClearCount();
}

bool EnemyMob::HearsHits() const { return busClearsAtAwake_ == ManagerEvent::ClearCount(); }

int EnemyMob::Init(int fromId, int id, const std::vector<EnemyData>& listEnemyData,
                   const std::vector<glm::vec3>& spawnPos) {
    Ez::Refresh(listEnemy);
    Ez::Refresh(listEnemyAlphabet);
    isTrigger = false;
    ID = id;
    // The members of an earlier Init are back in the pools; only this spawn's belong here.
    listEnemyObject.clear();
    const size_t fits = std::min(listEnemyData.size(), spawnPos.size());
    if (fits < listEnemyData.size())
        Ez::LogError("EnemyMob " + std::to_string(id) + ": " + std::to_string(listEnemyData.size()) + " enemies but " +
                     std::to_string(spawnPos.size()) + " spawn points; " +
                     std::to_string(listEnemyData.size() - fits) + " not spawned");
    int spawned = 0;
    for (size_t i = 0; i < fits; ++i) {
        const EnemyData& data = listEnemyData[i];
        // IDs follow the list position: with fromId 10, entries 0 and 1 get 11 and 12. An entry
        // that cannot be spawned leaves its ID unused, and later ones keep theirs.
        const int enemyId = fromId + static_cast<int>(i) + 1;
        EnemyStateMachine* enemy = nullptr;
        if (data.bodyType != BodyType::NONE) {
            if (EnemyAlphabetStateMachine* a = Ez::GetCloneWithParent(listEnemyAlphabet, 0, &transform())) {
                a->Init(spawnPos[i], enemyId, id, data.weaponType, data.bodyType, kTriggerRange, GameDifficulty::NORMAL);
                enemy = a;
            } else {
                Ez::LogError("EnemyMob " + std::to_string(id) + ": no alphabet enemy template; a plain one stands in");
            }
        }
        if (!enemy) {
            enemy = Ez::GetCloneWithParent(listEnemy, 0, &transform());
            if (!enemy) {
                Ez::LogError("EnemyMob " + std::to_string(id) + ": no enemy template; enemy " + std::to_string(enemyId) +
                             " not spawned");
                continue;
            }
            enemy->Init(spawnPos[i], enemyId, id, data.weaponType, kTriggerRange, GameDifficulty::NORMAL);
        }
        enemy->group = this;
        enemy->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        listEnemyObject.emplace_back(enemy);
        ++spawned;
    }
    return spawned;
}

bool EnemyMob::HasMember(const EnemyStateMachine* enemy) const {
    // The pointer passed in must not be null, since an emptied handle also yields null and would
    // match it.
    for (const auto& h : listEnemyObject)
        if (h.Get() == enemy) return true;
    return false;
}

void EnemyMob::Alert(PlayerStateMachine* member) {
    for (const auto& h : listEnemyObject) {
        EnemyStateMachine* e = h.Get();
        // Stops rather than skips: with the second of three members dead, only the first joins.
        if (!e || e->isDead) break;
        if (e->gameObject()->activeInHierarchy()) e->isActive = true;
        // Added before GoChasing so the chase starts with someone known; a member whose ID is
        // already listed is not added twice.
        e->AddTarget(member);
        e->GoChasing();
        if (!e->target) e->target = member;
    }
}

void EnemyMob::OnFoundPlayer(const EventPayload& payload) {
    const PlayerFoundData* found = PayloadAs<PlayerFoundData>(payload);
    // Every group registers for this event, so MobID must match. isTrigger is neither read nor
    // set, so a sighting can alert the group again and leaves the hit alert unspent.
    if (!found || found->MobID != ID || !found->Player) return;
    Alert(found->Player);
}

void EnemyMob::OnSomeoneHitEvent(const EventPayload& payload) {
    if (const CharacterHit* hit = PayloadAs<CharacterHit>(payload)) OnSomeoneHit(*hit);
}

void EnemyMob::OnSomeoneHit(const CharacterHit& hit) {
    if (isTrigger || !hit.receiver) return;
    auto* receiver = dynamic_cast<EnemyStateMachine*>(hit.receiver);
    if (!receiver || !HasMember(receiver)) return;
    // Only a squad member can be chased; a hit from anything else (a mine's owner gone, another
    // enemy's splash) leaves the group's one alert unspent.
    auto* attacker = dynamic_cast<PlayerStateMachine*>(hit.attacker);
    if (!attacker) return;
    // Set before Alert, so the same hit arriving by both the bus and the member's direct call
    // alerts the group once.
    isTrigger = true;
    Alert(attacker);
}

}  // namespace Brasswick
