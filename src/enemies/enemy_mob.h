#pragma once
// One group of enemies placed along a level's path. Its ID is the group number; when one member
// sees the squad, or the first time one is shot by a squad member, the whole group joins in.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "combat/id_component.h"
#include "core/ez.h"
#include "core/my_event.h"
#include "enemies/enemy_data.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class EnemyStateMachine;
struct CharacterHit;
class EnemyAlphabetStateMachine;
class PlayerStateMachine;

class EnemyMob : public IDComponent {
public:
    static constexpr float kTriggerRange = 10.0f;

    Pool<EnemyStateMachine> listEnemy;
    Pool<EnemyAlphabetStateMachine> listEnemyAlphabet;
    std::vector<engine::Handle<EnemyStateMachine>> listEnemyObject;  // in spawn order
    bool isTrigger = false;

    template <class F>
    void Fields(F& f) {
        IDComponent::Fields(f);
        f("listEnemy", listEnemy);
        f("listEnemyAlphabet", listEnemyAlphabet);
    }

    void Awake() override;
    // Spawns the group: enemy i (from 0) at spawnPos[i] with ID fromId + i + 1. With fewer points
    // than enemies it spawns what fits and logs the rest. Returns how many it spawned.
    int Init(int fromId, int id, const std::vector<EnemyData>& listEnemyData, const std::vector<glm::vec3>& spawnPos);

    // A hit on one of its members (called by the member, see EnemyStateMachine::TellHit) or from the bus.
    void OnSomeoneHit(const CharacterHit& hit);
    void OnSomeoneHitEvent(const EventPayload& payload);
    // False once the bus was cleared after it woke (its bus registrations are gone too).
    bool HearsHits() const;
    void OnFoundPlayer(const EventPayload& payload);

private:
    uint64_t busClearsAtAwake_ = 0;
    // Every member in spawn order up to the first dead one joins the fight against `member`.
    void Alert(PlayerStateMachine* member);
    bool HasMember(const EnemyStateMachine* enemy) const;
};

}  // namespace Brasswick
