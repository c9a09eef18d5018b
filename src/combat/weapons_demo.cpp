/*
 * On its first update, arms the squad from the weapon list and then raises the game start.
 */
#include "combat/weapons_demo.h"

#include "core/ez.h"
#include "core/manager_event.h"

namespace Brasswick {

void WeaponsDemo::Update() {
    if (done_) return;
    // Set before the squad check, so a missing squad is logged once and not every frame.
    done_ = true;
    MobController* s = squad.Get();
    if (!s) {
        Ez::LogError("WeaponsDemo: no squad to arm");
        return;
    }
    s->Init(s->transform().position(), false);
    for (int w : weapons) s->AddAlly(static_cast<WeaponType>(w), MobController::kAllyMember, 1);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
}

}  // namespace Brasswick
