/*
 * Sets the scene up on the first update and then stays idle.
 */
#include "combat/squad_demo.h"

#include "combat/ally_mob_layout.h"
#include "core/manager_event.h"

namespace Brasswick {

void SquadDemo::Update() {
    if (done_) return;
    // Set before the squad check, so a missing squad is logged once and not on each update.
    done_ = true;
    MobController* s = squad.Get();
    if (!s) {
        Ez::LogError("SquadDemo: no squad to show");
        return;
    }
    if (engine::GameObject* at = spawn.Get())
        s->Init(at->transform(), false);
    else
        s->Init(s->transform().position(), false);
    // Members are added after Init has placed the squad.
    for (int rank : memberRanks) s->AddAlly(WeaponType::Pistol, MobController::kAllyMember, rank);
    if (ManagerAllyMob* a = allies.Get()) LayOutAllyMobs(*a);
    if (hat >= 0) ManagerEvent::RaiseEvent(EventCMD::CHANGE_HAT, hat);
}

}  // namespace Brasswick
