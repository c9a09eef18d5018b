#include "levels/final_fight_demo.h"

#include "core/manager_event.h"

namespace Brasswick {

void FinalFightDemo::SetUp(MobController& s, MapNormal& map) {
    map.Init(&s, GameDifficulty::NORMAL, false);
    for (const auto& part : {map.FightingZone, map.Portal})
        if (engine::GameObject* g = part.Get()) g->SetActive(false);
    if (ManagerEnemyMob* groups = map.managerEnemyMob.Get()) groups->gameObject()->SetActive(false);
    if (ManagerAllyMob* allies = map.managerAllyMob.Get()) allies->gameObject()->SetActive(false);
    // The squad starts a few steps short of the zone: the path is not what this scene shows.
    glm::vec3 start = s.transform().position();
    if (engine::GameObject* zone = map.FightingZone.Get()) start = zone->transform().position() - glm::vec3(0, 0, 6);
    s.Init(start, false);
    for (int rank : memberRanks) s.AddAlly(WeaponType::Pistol, MobController::kAllyMember, rank);
}

void FinalFightDemo::Update() {
    MobController* s = squad.Get();
    MapNormal* map = level.Get();
    if (!s || !map) {
        if (frame_++ == 0) Ez::LogError("FinalFightDemo: needs a squad and a normal level");
        return;
    }
    if (frame_ == 0) SetUp(*s, *map);
    if (frame_ == framesBeforeZone) {
        // Nothing placed: the zone opens at once; entering it starts the waves.
        ManagerEvent::RaiseEvent(EventCMD::EVENT_DONE_SPWAN_ENEMY, 0);
        ManagerEvent::RaiseEvent(EventCMD::EVENT_PLAYER_ENTER_FZ);
    }
    if (frame_ <= framesBeforeZone) ++frame_;
}

}  // namespace Brasswick
