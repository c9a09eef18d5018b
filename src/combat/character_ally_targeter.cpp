/*
 * Turns a squad member's trigger contacts into game events: a touched ally is hidden and handed to
 * the squad controller as a pistol member, while reaching the fighting zone is announced by the
 * centre member.
 */
#include "combat/character_ally_targeter.h"

#include "combat/ally.h"
#include "combat/fighting_zone.h"
#include "combat/mob_controller.h"
#include "combat/player_state_machine.h"
#include "core/manager_event.h"
#include "engine/physics/collider.h"

namespace Brasswick {

void CharacterAllyTargeter::OnTriggerEnter(engine::Collider* other) {
    PlayerStateMachine* o = owner.Get();
    if (!o || !other || o->isDying()) return;
    engine::GameObject* g = other->gameObject();
    if (Ally* ally = g->GetComponentInParent<Ally>()) {
        // Two members may touch the same ally in one step; it joins once.
        if (!ally->gameObject()->activeInHierarchy() || !o->mobController) return;
        const glm::vec3 at = ally->transform().position();
        // Hidden before the controller is called, so a second contact in the same step already
        // fails the activeInHierarchy test above.
        ally->gameObject()->SetActive(false);
        o->mobController->OnAddAlly(at, WeaponType::Pistol);
        ManagerEvent::RaiseEvent(EventCMD::EVENT_ADD_ALLY);
        return;
    }
    if (o->isCenter && g->GetComponentInParent<FightingZone>()) ManagerEvent::RaiseEvent(EventCMD::EVENT_PLAYER_ENTER_FZ);
}

}  // namespace Brasswick
