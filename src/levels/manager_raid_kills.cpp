// What a raid enemy's death moves on: the ally drops, the skill offers and their gauge, and the
// waves.
#include <algorithm>
#include <string>

#include "combat/payload_as.h"
#include "core/manager_event.h"
#include "levels/manager_raid.h"

namespace Brasswick {

void ManagerRaid::OnEnemyDie(const EventPayload& payload) {
    const int* id = PayloadAs<int>(payload);
    if (!id) {
        Ez::LogError("ManagerRaid: EVENT_ENEMY_DIE without the enemy's id; ignored");
        return;
    }
    if (isOver_) return;
    // Only a living enemy of this raid counts: a second report of the same death, or an id the
    // raid never spawned, changes nothing.
    auto alive = std::find_if(listEnemyData.rbegin(), listEnemyData.rend(),
                              [id](const engine::Handle<StateMachine>& h) { return h && h->ID == *id; });
    if (alive == listEnemyData.rend()) {
        Ez::Log("ManagerRaid: death of enemy " + std::to_string(*id) + ", not alive in this raid; ignored");
        return;
    }
    listEnemyData.erase(std::next(alive).base());

    numEnemyKillToSpawnAlly -= 1;
    numEnemyKillToGetSkill -= 1;
    numberOfEnemyCurrentWave = std::max(0, numberOfEnemyCurrentWave - 1);
    currentEnemyNumber = std::max(0, currentEnemyNumber - 1);

    if (numEnemyKillToSpawnAlly <= 0 && !listAllySpawnData.empty()) {
        PlaceAllyDrop(listAllySpawnData.front());
        listAllySpawnData.erase(listAllySpawnData.begin());
        if (!listAllySpawnData.empty()) numEnemyKillToSpawnAlly = listAllySpawnData.front().numEnemyNeedToKill;
    }
    if (numEnemyKillToGetSkill <= 0 && !listSkillPopUpData.empty()) {
        ManagerEvent::RaiseEvent(EventCMD::EVENT_OPEN_SKILL_POPUP);
        listSkillPopUpData.erase(listSkillPopUpData.begin());
        if (!listSkillPopUpData.empty()) numEnemyKillToGetSkill = listSkillPopUpData.front().numEnemyNeedToKill;
    }
    if (!listSkillPopUpData.empty()) ShowSkillProgress();

    if (numberOfEnemyCurrentWave > 0) return;
    NextWave();
}

void ManagerRaid::PlaceAllyDrop(const AllySpawnData& drop) {
    for (const auto& point : drop.allySpawnPos) {
        const engine::GameObject* at = point.Get();
        if (!at) {
            Ez::LogError("ManagerRaid: an ally drop of " + gameObject()->name() + " names a position that is gone");
            continue;
        }
        Ally* ally = Ez::GetClone(listAllyObject, 0, true);
        if (!ally) {
            Ez::LogError("ManagerRaid: " + gameObject()->name() + " has no ally pickup template; the drop is lost");
            return;
        }
        ally->Init(at->transform().position());
    }
}

void ManagerRaid::ShowSkillProgress() {
    const int n = listSkillPopUpData.front().numEnemyNeedToKill;
    // An offer that needs no kill is due: a full gauge, not a division by zero.
    const float share = n > 0 ? static_cast<float>(n - numEnemyKillToGetSkill) / static_cast<float>(n) : 1.0f;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_SKILL_PROGRESS, std::clamp(share, 0.0f, 1.0f));
}

}  // namespace Brasswick
